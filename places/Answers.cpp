/*
 * Finds the first row of an answer table that names an object, in its own ids or its shared list,
 * and writes that row's lines. A default row placed higher up would hide the rows below it.
 */
#include "places/Answers.h"

#include "console/Console.h"

namespace {

bool Names(const Answer& row, int id) {
    // A row with only a shared list is no default: it answers for that list alone.
    if (row.ids[0] == 0 && row.shared.empty()) return true;   // the default row
    for (int k = 0; k < AnswerIds && row.ids[k] != 0; ++k) {
        if (row.ids[k] == id) return true;
    }
    return IsOneOf(id, row.shared);
}

}  // namespace

const Answer* FindAnswer(std::span<const Answer> table, int id) {
    for (const Answer& row : table) {
        if (Names(row, id)) return &row;
    }
    return nullptr;
}

bool WriteAnswer(std::span<const Answer> table, int id) {
    const Answer* row = FindAnswer(table, id);
    if (row == nullptr) return false;
    for (int k = 0; k < AnswerLines && row->lines[k] != nullptr; ++k) WriteLine(row->lines[k]);
    return true;
}

bool IsOneOf(int id, std::span<const int> ids) {
    for (int each : ids) {
        if (id == each) return true;
    }
    return false;
}
