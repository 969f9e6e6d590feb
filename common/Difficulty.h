#pragma once

#include <cstddef>
#include <iterator>

// The three difficulties, numbered as the score files are (High1.txt is Easy).
enum class Difficulty { Easy = 1, Medium = 2, Hard = 3 };

inline constexpr Difficulty AllDifficulties[] = {Difficulty::Easy, Difficulty::Medium,
                                                 Difficulty::Hard};

// The difficulty's place in a table with one entry per difficulty, Easy first.
constexpr std::size_t DifficultyIndex(Difficulty difficulty) {
    return static_cast<std::size_t>(difficulty) - 1;
}

// True when the table has exactly one row per difficulty, each naming its own in the order of
// AllDifficulties, so that DifficultyIndex finds every row.
template <class Row, std::size_t Rows> constexpr bool OneRowPerDifficulty(const Row (&rows)[Rows]) {
    if (Rows != std::size(AllDifficulties))
        return false;
    for (std::size_t i = 0; i < Rows; ++i)
        if (rows[i].GameDifficulty != AllDifficulties[i] ||
            DifficultyIndex(AllDifficulties[i]) != i)
            return false;
    return true;
}

// What the player reads a difficulty as: in the game's windows, and in terminal messages.
struct DifficultyNameRow {
    Difficulty GameDifficulty;
    const char* Polish;
    const char* English;
};

inline constexpr DifficultyNameRow DifficultyNames[] = {{Difficulty::Easy, "Łatwy", "Easy"},
                                                        {Difficulty::Medium, "Średni", "Medium"},
                                                        {Difficulty::Hard, "Trudny", "Hard"}};
static_assert(OneRowPerDifficulty(DifficultyNames),
              "NamesOf finds a row by its difficulty's index");

constexpr const DifficultyNameRow& NamesOf(Difficulty difficulty) {
    return DifficultyNames[DifficultyIndex(difficulty)];
}
