#include "world/WorldFile.h"

#include "console/Console.h"
#include "world/DataFiles.h"
#include "world/FileNames.h"
#include "world/WorldTables.h"

#include <cerrno>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

bool OpenTextFile(TextFile& file, const char* name) {
    file.failed = false;
    file.start = file.end = 0;
    file.handle = open(name, O_RDONLY | O_CLOEXEC);
    return file.handle >= 0;
}

void CloseTextFile(TextFile& file) {
    if (file.handle >= 0) close(file.handle);
    file.handle = -1;
}

namespace {

// Refills the buffer when it is all read; false at the end of the file or after a read error.
bool FillBuffer(TextFile& file) {
    while (file.start == file.end) {
        if (file.failed) return false;
        ssize_t n = read(file.handle, file.buffer, sizeof file.buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) file.failed = true;
        if (n <= 0) return false;
        file.start = 0;
        file.end = static_cast<int>(n);
    }
    return true;
}

}  // namespace

// The line is taken from the buffer a piece at a time, up to the next line end in it.
bool ReadFileLine(TextFile& file, char* buffer, int limit) {
    int length = 0;
    bool cut = false;
    if (!FillBuffer(file)) {
        buffer[0] = '\0';
        return false;
    }
    do {
        const char* from = file.buffer + file.start;
        size_t left = static_cast<size_t>(file.end - file.start);
        const char* feed = static_cast<const char*>(std::memchr(from, '\n', left));
        int piece = static_cast<int>(feed != nullptr ? feed - from : static_cast<std::ptrdiff_t>(left));
        int kept = piece < limit - length ? piece : limit - length;
        std::memcpy(buffer + length, from, static_cast<size_t>(kept));
        length += kept;
        if (kept < piece) cut = true;
        file.start += piece;
        if (feed != nullptr) {
            ++file.start;
            break;
        }
    } while (FillBuffer(file));
    // A CR just before the line end belongs to the line end, not to the text; when the line
    // was cut, that CR lay beyond the part kept.
    if (!cut && length > 0 && buffer[length - 1] == '\r') --length;
    buffer[length] = '\0';
    return true;
}

namespace {

void ReportWorldFile(const char* problem) {
    WriteLine("The file \"", WorldFileName, "\" ", problem);
}

}  // namespace

void LoadWorldFile() {
    Playing = false;
    static TextFile file;
    if (!OpenTextFile(file, DataFilePath(WorldFileName))) {
        ReportWorldFile("is missing.");
        return;
    }
    char header[InputLength + 1];
    ReadFileLine(file, header);
    if (std::strcmp(header, StateFileHeader) != 0) {
        ReportWorldFile("is corrupted or incompatable.");
        CloseTextFile(file);
        return;
    }
    // A file that ends early leaves the lines it lacks empty; the game is still played.
    for (int r = 1; r <= RoomCount; ++r)
        for (int l = 0; l < RoomLines; ++l) ReadFileLine(file, RoomText[r][l]);
    for (int n = 1; n <= TextBlockCount; ++n)
        for (int l = 1; l <= BlockLines; ++l) ReadFileLine(file, TextBlock[n][l]);
    bool damaged = file.failed;
    CloseTextFile(file);
    if (damaged) {
        // A disk that fails in the middle of the world text is reported like a damaged file
        // and no game is played, rather than stopping the program outright.
        std::memset(RoomText, 0, sizeof RoomText);
        std::memset(TextBlock, 0, sizeof TextBlock);
        ReportWorldFile("is corrupted or incompatable.");
        return;
    }
    Playing = true;
}

void PrintTextBlock(int n) {
    if (n < 1 || n > TextBlockCount) return;
    for (int l = 1; l <= BlockLines; ++l)
        if (std::strcmp(TextBlock[n][l], ".") != 0) WriteLine(TextBlock[n][l]);
}
