// How long the game takes for what it does most: start-up (the world text and the initial
// state), one command through the whole pipeline, with and without the game kept for resuming
// after it, a save and a restore. Runs in a private directory holding copies of the shipped
// data files.
#include "console/ScriptedConsole.h"
#include "parser/ParseCommand.h"
#include "shell/Game.h"
#include "shell/Resume.h"
#include "world/StateFiles.h"
#include "world/WorldFile.h"
#include "world/WorldTables.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

ScriptedConsole Quiet;

// The shipped world, loaded in a directory of its own, as a game begins it.
class ShippedWorld : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        char pattern[] = "/tmp/voidmoth-bench-XXXXXX";
        if (mkdtemp(pattern) == nullptr) std::abort();
        directory = pattern;
        for (const char* name : {"voidmoth.dat", "voidmoth.000"})
            fs::copy_file(fs::path(VOIDMOTH_SOURCE_DIR "/data") / name, directory / name);
        previous = fs::current_path();
        fs::current_path(directory);
        UseConsole(Quiet);
        ClearWorld();
        FillPrepositions();
        LoadWorldFile();
        ReadSaveNames();
        LoadGameState("voidmoth.000");
        Verbose = true;
    }

    void TearDown(const benchmark::State&) override {
        fs::current_path(previous);
        fs::remove_all(directory);
    }

    fs::path directory;
    fs::path previous;
};

BENCHMARK_DEFINE_F(ShippedWorld, LoadWorldFile)(benchmark::State& state) {
    for (auto _ : state) LoadWorldFile();
}

BENCHMARK_DEFINE_F(ShippedWorld, LoadInitialState)(benchmark::State& state) {
    for (auto _ : state) LoadGameState("voidmoth.000");
}

// "look" from the prompt: the parser, the shell's words, the dispatcher, the room display.
// The score it starts from takes turns, so that every command leaves the game changed.
void RunLook(benchmark::State& state) {
    int16_t turn = 0;
    for (auto _ : state) {
        Quiet.Output.clear();
        Score = turn;
        turn = static_cast<int16_t>(100 - turn);
        CopyText(InputLine, "look");
        RunCommandLine();
    }
}

BENCHMARK_DEFINE_F(ShippedWorld, OneCommand)(benchmark::State& state) { RunLook(state); }

// The same command as a person plays it, the game then kept for the next start: the state file
// written beside the old one, flushed to the disk and renamed over it.
BENCHMARK_DEFINE_F(ShippedWorld, OneCommandKeptForResuming)(benchmark::State& state) {
    KeepResumeStateIn("voidmoth.rs1");
    RunLook(state);
    KeepResumeStateIn(nullptr);
}

BENCHMARK_DEFINE_F(ShippedWorld, Save)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SaveGameState("voidmoth.001"));
}

BENCHMARK_DEFINE_F(ShippedWorld, Restore)(benchmark::State& state) {
    SaveGameState("voidmoth.001");
    for (auto _ : state) LoadGameState("voidmoth.001");
}

BENCHMARK_REGISTER_F(ShippedWorld, LoadWorldFile);
BENCHMARK_REGISTER_F(ShippedWorld, LoadInitialState);
BENCHMARK_REGISTER_F(ShippedWorld, OneCommand);
BENCHMARK_REGISTER_F(ShippedWorld, OneCommandKeptForResuming);
BENCHMARK_REGISTER_F(ShippedWorld, Save);
BENCHMARK_REGISTER_F(ShippedWorld, Restore);

}  // namespace

BENCHMARK_MAIN();
