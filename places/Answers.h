// The one form of the game's answer tables: rows of object ids and the lines that answer for
// them, searched top to bottom. Rules whose answer depends only on the object named keep their
// answers in such a table; rules with effects stay in code and consult a table for the rest.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

constexpr int AnswerIds = 16;
constexpr int AnswerLines = 6;

// The objects that share an answer (0 ends the list), its lines (a null pointer ends them) and
// a list of objects that several tables share, named once. A row that names no object answers
// every object: it stands last, as the default.
struct Answer {
    int ids[AnswerIds];
    const char* lines[AnswerLines];
    std::span<const int> shared = {};
};

// The first row that answers for id; null when none does.
const Answer* FindAnswer(std::span<const Answer> table, int id);

// Writes the lines of the first row that answers for id; false when none does.
bool WriteAnswer(std::span<const Answer> table, int id);

// Whether id is one of ids.
bool IsOneOf(int id, std::span<const int> ids);
inline bool IsOneOf(int id, std::initializer_list<int> ids) {
    return IsOneOf(id, std::span<const int>(ids.begin(), ids.size()));
}

// The other form, for rules with effects: rows of the persons (or things) a handler serves
// (0 ends the list), searched top to bottom.
constexpr int HandledIds = 4;
template <typename Handler>
struct HandledBy {
    int ids[HandledIds];
    Handler handler;
};

// The handler of the first row that names id; null when none does.
template <typename Handler, std::size_t Size>
Handler HandlerFor(const HandledBy<Handler> (&rows)[Size], int id) {
    for (const HandledBy<Handler>& row : rows) {
        for (int each : row.ids) {
            if (each != 0 && each == id) return row.handler;
        }
    }
    return nullptr;
}
