#pragma once

#include "common/Difficulty.h"

#include <QStringList>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int WordsPerTable = 26;

// Letters in every word of a difficulty, and so the letter boxes of its board.
struct WordLengthRow {
    Difficulty GameDifficulty;
    int Letters;
};

inline constexpr WordLengthRow WordLengths[] = {
    {Difficulty::Easy, 5}, {Difficulty::Medium, 6}, {Difficulty::Hard, 7}};
static_assert(OneRowPerDifficulty(WordLengths), "WordLength finds a row by its difficulty's index");

inline constexpr int LongestWord =
    std::ranges::max(WordLengths, {}, &WordLengthRow::Letters).Letters;

constexpr int WordLength(Difficulty difficulty) {
    return WordLengths[DifficultyIndex(difficulty)].Letters;
}

// How many words the difficulty draws from: the 26 of its table, or those of a player's list.
int WordCount(Difficulty difficulty);

// Puts a player's words in play for the difficulty in place of its table: upper-case A to Z,
// packed one after another at the difficulty's length. Set before the game windows draw their
// first words; an empty text puts the table back.
void PlayWords(Difficulty difficulty, std::string packed);

// The puzzle word of that number (1 to WordCount) for the difficulty, in upper case.
std::string_view WordOf(Difficulty difficulty, int number);

// The boxes, numbered from 1, in which the upper-case letter stands; empty when it stands in none.
std::vector<int> BoxesOf(std::string_view word, char letter);

// The word's letters as one-letter texts in box order, as the completion check takes them.
QStringList LettersInBoxOrder(std::string_view word);
