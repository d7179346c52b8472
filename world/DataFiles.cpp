#include "world/DataFiles.h"

#include "world/FileNames.h"

#include <cstdio>
#include <cstring>

namespace {

// Long enough for any directory the system names (PATH_MAX) and a file name.
char Directory[4096] = "";
char Path[4096 + 16];

}  // namespace

void SetDataDirectory(const char* directory) {
    Directory[0] = '\0';
    if (directory != nullptr && std::strlen(directory) < sizeof Directory)
        std::strcpy(Directory, directory);
}

const char* DataFilePath(const char* fileName) {
    bool dataFile = std::strcmp(fileName, WorldFileName) == 0 || std::strcmp(fileName, FirstStateFileName) == 0;
    if (!dataFile || Directory[0] == '\0') return fileName;
    std::snprintf(Path, sizeof Path, "%s/%s", Directory, fileName);
    return Path;
}
