#pragma once

#include "common/Difficulty.h"
#include "game/Letters.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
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
inline constexpr int ShortestWord =
    std::ranges::min(WordLengths, {}, &WordLengthRow::Letters).Letters;

constexpr int WordLength(Difficulty difficulty) {
    return WordLengths[DifficultyIndex(difficulty)].Letters;
}

// A game of ten words plays eleven, the first and one after each solved word; a list shorter than
// those and one to spare would bring a word back within a game.
inline constexpr int FewestWordsToPlay = 12;

// The difficulty's own puzzle word of that number, 1 to WordsPerTable, in upper case.
std::string_view WordOf(Difficulty difficulty, int number);

// The words one game draws from, handed to it when it is made: its difficulty's own table, or the
// words of a player's list at the difficulty's length, with the letters a game on them takes.
// Each word is kept one byte a letter, upper case, in Windows-1250. A copy shares the words.
class GameWords {
public:
    // The difficulty's own table; its game takes the letters A to Z only.
    explicit GameWords(Difficulty difficulty);
    // A player's words, packed one after another at the difficulty's length; its game takes the
    // Polish letters too. None for fewer than FewestWordsToPlay words, or for bytes that are no
    // whole number of words: too few for a game, which would draw one word over and over.
    static std::optional<GameWords> PlayersList(Difficulty difficulty, std::string packed);

    Difficulty Of() const { return Rules; }
    bool IsPlayersList() const { return Players != nullptr; }
    Alphabet Letters() const { return IsPlayersList() ? Alphabet::Polish : Alphabet::Latin; }
    int Count() const;
    // The word of that number, 1 to Count(); a number outside gives the first word.
    std::string_view Word(int number) const;

private:
    GameWords(Difficulty difficulty, std::shared_ptr<const std::string> players);

    Difficulty Rules;
    std::shared_ptr<const std::string> Players; // null for the difficulty's own table
};

// The words each difficulty plays, in the order of AllDifficulties.
using AllGameWords = std::array<GameWords, std::size(AllDifficulties)>;
// Every difficulty on its own table.
AllGameWords OwnWords();

struct WordList; // game/WordList.h

// The words each difficulty plays: the list's, where it has at least FewestWordsToPlay of them;
// elsewhere the difficulty's own table.
AllGameWords PlayWordList(WordList list);

// The boxes, numbered from 1, in which the upper-case letter stands; empty when it stands in none.
std::vector<int> BoxesOf(std::string_view word, char letter);

// The word as the player reads it, in upper case.
QString WordText(std::string_view word);

// The word's letters as one-letter texts in box order, as the completion check takes them.
QStringList LettersInBoxOrder(std::string_view word);
