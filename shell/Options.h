// The program's options, only looked at when there are arguments: --help and --version answer
// and exit; --record FILE and --transcript FILE name the copies the game writes as it goes;
// --plain asks for plain lines at a terminal.
// Anything else is a usage error (exit status 2), and so is a copy that would write over the
// other copy or over one of the game's own files.
#pragma once

#include "shell/Paths.h"

#include <cstdio>

struct Options {
    const char* record = nullptr;
    const char* transcript = nullptr;
    bool plain = false;
};

// Reads the arguments into options. -1 when the game is to be played; otherwise the exit
// status, the answer or the problem having been written to out or err. paths are the places
// --help names and whose files the copies must not overwrite; version is the program's.
int ReadOptions(int argc, char** argv, const GamePaths& paths, const char* version, Options& options,
                std::FILE* out, std::FILE* err);

// Opens the files of the copies the options name for writing, replacing what they held, into
// record and transcript (-1 for a copy not asked for). -1 when the game is to be played;
// otherwise the exit status (1 when a copy cannot be written, 2 when the files opened turn
// out to be one, or one of the game's own), having said why on err, and nothing is written.
int OpenCopies(const Options& options, const GamePaths& paths, int& record, int& transcript, std::FILE* err);
