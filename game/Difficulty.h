#pragma once

// The three difficulties, numbered as the score files are (High1.txt is Easy).
enum class Difficulty { Easy = 1, Medium = 2, Hard = 3 };

inline constexpr Difficulty AllDifficulties[] = {Difficulty::Easy, Difficulty::Medium,
                                                 Difficulty::Hard};
