// How long the game takes for what it does most: start-up (the world text and the initial
// state), one command through the whole pipeline, a save and a restore. Runs in a private
// directory holding copies of the shipped data files.
#include "console/ScriptedConsole.h"
#include "parser/ParseCommand.h"
#include "shell/Game.h"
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
BENCHMARK_DEFINE_F(ShippedWorld, OneCommand)(benchmark::State& state) {
    for (auto _ : state) {
        Quiet.Output.clear();
        CopyText(InputLine, "look");
        RunCommandLine();
    }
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
BENCHMARK_REGISTER_F(ShippedWorld, Save);
BENCHMARK_REGISTER_F(ShippedWorld, Restore);

}  // namespace

BENCHMARK_MAIN();
