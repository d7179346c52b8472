// What the fuzz targets share: a private directory with copies of the shipped data files, a
// scripted game played in it, and the checks that must hold after every run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Makes a private directory holding voidmoth.dat and voidmoth.000 as shipped and works in it
// (removed when the fuzzer ends). Every target does so first, from LLVMFuzzerInitialize.
void EnterFuzzDirectory();

// The shipped text of data file name.
const std::string& ShippedFile(const char* name);

// Starts a run afresh: the shipped data files, no saved games, no table, empty tables. The
// files named in given then replace or add to these, and are remembered, so that the checks
// can tell the files the game wrote from the files it was given.
struct GivenFile {
    const char* name;
    std::string_view text;
};
void BeginRun(std::initializer_list<GivenFile> given);

// The bytes as lines, split at each line feed.
std::vector<std::string> SplitIntoLines(const uint8_t* data, size_t size);

// Plays the game from start-up on a scripted console with these input lines, until the game
// ends or the script does.
void PlayScript(const std::vector<std::string>& lines);

// What must hold after every run, whatever the input: no temporary file is left; every saved
// game that the game wrote loads again without a word and keeps the world's invariants; the
// table, once the game has written it, names only files that exist (apart from the positions
// that a given table already listed). Aborts (a finding) when
// one of them fails.
void CheckFilesAfterRun();
