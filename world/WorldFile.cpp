#include "world/WorldFile.h"

#include "console/Console.h"
#include "world/DataFiles.h"
#include "world/WorldTables.h"

#include <cstring>

const char StateFileHeader[] = "Void Moth Version 2.1";

bool ReadFileLine(std::FILE* file, char* buffer, int limit) {
    int length = 0;
    bool cut = false;
    int c = std::fgetc(file);
    if (c == EOF) {
        buffer[0] = '\0';
        return false;
    }
    while (c != EOF && c != '\n') {
        if (length < limit)
            buffer[length++] = static_cast<char>(c);
        else
            cut = true;
        c = std::fgetc(file);
    }
    // A CR just before the line end belongs to the line end, not to the text; when the line
    // was cut, that CR lay beyond the part kept.
    if (!cut && length > 0 && buffer[length - 1] == '\r') --length;
    buffer[length] = '\0';
    return true;
}

namespace {

void ReportWorldFile(const char* problem) {
    Write("The file \"voidmoth.dat\" ");
    WriteLine(problem);
}

}  // namespace

void LoadWorldFile() {
    Playing = false;
    std::FILE* file = std::fopen(DataFilePath("voidmoth.dat"), "rb");
    if (file == nullptr) {
        ReportWorldFile("is missing.");
        return;
    }
    char header[InputLength + 1];
    ReadFileLine(file, header, InputLength);
    if (std::strcmp(header, StateFileHeader) != 0) {
        ReportWorldFile("is corrupted or incompatable.");
        std::fclose(file);
        return;
    }
    // A file that ends early leaves the lines it lacks empty; the game is still played.
    for (int r = 1; r <= RoomCount; ++r)
        for (int l = 0; l < RoomLines; ++l) ReadFileLine(file, RoomText[r][l], LineLength);
    for (int n = 1; n <= TextBlockCount; ++n)
        for (int l = 1; l <= BlockLines; ++l) ReadFileLine(file, TextBlock[n][l], LineLength);
    bool damaged = std::ferror(file) != 0;
    std::fclose(file);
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
