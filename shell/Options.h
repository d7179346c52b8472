// The program's options, only looked at when there are arguments: --help and --version answer
// and exit; --record FILE and --transcript FILE name the copies the game writes as it goes.
// Anything else is a usage error (exit status 2), and so is a copy that would write over the
// other copy or over one of the game's own files.
#pragma once

#include "shell/Paths.h"

#include <cstdio>

struct Options {
    const char* record = nullptr;
    const char* transcript = nullptr;
};

// Reads the arguments into options. -1 when the game is to be played; otherwise the exit
// status, the answer or the problem having been written to out or err. paths are the places
// --help names and whose files the copies must not overwrite; version is the program's.
int ReadOptions(int argc, char** argv, const GamePaths& paths, const char* version, Options& options,
                std::FILE* out, std::FILE* err);

// Opens the file of a copy for writing, replacing what it held; -1, having said why on err,
// when it cannot be.
int OpenCopy(const char* path, std::FILE* err);
