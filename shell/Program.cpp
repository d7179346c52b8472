// The program's wiring: the game on a program console, with its places, its options and its
// shared save directory. Without arguments the game starts as it always has.
#include "shell/Program.h"

#include "shell/FileSaveStore.h"
#include "shell/Game.h"
#include "shell/Options.h"
#include "shell/Paths.h"
#include "shell/Resume.h"
#include "shell/ResumeSlots.h"
#include "world/StateFiles.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

int RunProgram(int argc, char** argv, ProgramConsole& (*openConsole)()) {
    // An addition: under a file-size limit a save that grows too large fails like a full disk
    // and is reported, instead of the signal killing the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    static GamePaths paths;
    // Without options, a game started where its world file is plays there and never needs the
    // installed data's place.
    bool findProgram = argc > 1 || !WorldFileHere();
    FindPaths(TheEnvironment(VOIDMOTH_DATA_FROM_BINARY, VOIDMOTH_DATA_DIR, findProgram), paths,
              argc > 1 ? PathNames::Resolved : PathNames::AsFound);
    Options options;
    if (argc > 1) {
        int status = ReadOptions(argc, argv, paths, VOIDMOTH_VERSION, options, stdout, stderr);
        if (status >= 0) return status;
    }

    ProgramConsole& console = openConsole();
    console.UsePlainLines(options.plain);
    // The record and the transcript are named from where the game was started.
    int record = -1, transcript = -1;
    if (int status = OpenCopies(options, paths, record, transcript, stderr); status >= 0) return status;
    if (record >= 0) console.RecordTo(record, options.record);
    if (transcript >= 0) console.TranscribeTo(transcript, options.transcript);
    // The commands typed at a terminal are remembered from one run to the next.
    static char history[PATH_MAX];
    if (console.EditsLines() && HistoryFile(paths, history) && MakeGameDirectory(paths.state.path) == 0)
        console.KeepHistoryIn(history);
    UseTheGameFiles(paths, stderr);
    // Other games may share the save directory: each save locks it, and writes its temporary
    // files under names of this game's own.
    static FileSaveStore store;
    UseSaveStore(store);
    NameTemporaryFilesFor(getpid());
    // A game a person plays is kept after every command for the next start (a departure);
    // one played from a script or a pipe is not. A game recorded or transcribed is not offered
    // the one left behind, so that its record plays the same game again.
    if (console.TypedByHand())
        KeepResumeStateIn(ClaimResumeSlot(options.record == nullptr && options.transcript == nullptr, stderr));
    console.InstallExitHandling();
    UseConsole(console);
    StartVoidMoth();
    return 0;
}
