#include "world/DataFiles.h"

#include "world/FileNames.h"

#include <cstring>

namespace {

// Long enough for any directory the system names (PATH_MAX) and a file name.
char Directory[4096] = "";
char Path[4096 + 16];
static_assert(sizeof WorldFileName < 16 && sizeof FirstStateFileName < 16);

}  // namespace

void SetDataDirectory(const char* directory) {
    Directory[0] = '\0';
    if (directory != nullptr && std::strlen(directory) < sizeof Directory)
        std::strcpy(Directory, directory);
}

const char* DataFilePath(const char* fileName) {
    bool dataFile = std::strcmp(fileName, WorldFileName) == 0 || std::strcmp(fileName, FirstStateFileName) == 0;
    if (!dataFile || Directory[0] == '\0') return fileName;
    // The directory fits its field, and no data file's name is longer than the room beside it.
    size_t length = std::strlen(Directory);
    Path[length] = '/';
    std::memcpy(Path, Directory, length);
    std::strcpy(Path + length + 1, fileName);
    return Path;
}
