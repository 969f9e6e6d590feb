/*
 * Checks the word table by looking words up by difficulty and number, and checks the two ways of
 * taking a word apart: the boxes one letter fills, and the letters box by box. One test runs the
 * whole table from WordOf through BoxesOf, while the others use a few fixed words. The tests share
 * no state, so their order does not matter.
 */
#include "game/WordTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Lookup {
    Difficulty GameDifficulty;
    int Number;
    const char* Word;
};

// The first, last and a middle entry of each column catch a shifted or swapped column.
TEST(WordTable, LookupByDifficultyAndNumberFindsTheRightColumnAndRow) {
    const Lookup cases[] = {
        {Difficulty::Easy, 1, "SZNUR"},    {Difficulty::Easy, 3, "POMPA"},
        {Difficulty::Easy, 26, "NOTES"},   {Difficulty::Medium, 1, "ZABAWA"},
        {Difficulty::Medium, 9, "TAPETA"}, {Difficulty::Medium, 26, "KLAMKA"},
        {Difficulty::Hard, 1, "MONITOR"},  {Difficulty::Hard, 8, "FABRYKA"},
        {Difficulty::Hard, 26, "GNIAZDO"},
    };
    for (const Lookup& c : cases)
        EXPECT_EQ(WordOf(c.GameDifficulty, c.Number), c.Word) << c.Number;
}

// A number the game never holds must not read outside the table.
TEST(WordTable, NumberOutsideTheTableGivesAWordOfTheRightLength) {
    // These numbers lie on both sides of the valid range 1 to 26. Only the length is checked,
    // seven letters for Hard, so which word comes back is left open.
    for (int number : {0, -1, 27, 1000})
        EXPECT_EQ(WordOf(Difficulty::Hard, number).size(), 7u) << number;
}

struct Boxes {
    const char* Word;
    char Letter;
    std::vector<int> Numbers;
};

TEST(WordTable, BoxesOfALetterAreAllItsPlacesCountedFromOne) {
    // A repeated letter gives its boxes in rising order, and a letter the word lacks gives an
    // empty list. Case counts: a small s does not match the S of SZNUR.
    const Boxes cases[] = {
        {"ZABAWA", 'A', {2, 4, 6}}, {"POMPA", 'P', {1, 4}},  {"TAPETA", 'E', {4}},
        {"TAPETA", 'P', {3}},       {"TAPETA", 'T', {1, 5}}, {"ALKOHOL", 'L', {2, 7}},
        {"SZNUR", 'S', {1}},        {"SZNUR", 'R', {5}},     {"SZNUR", 'Q', {}},
        {"SZNUR", 's', {}},
    };
    for (const Boxes& c : cases)
        EXPECT_EQ(BoxesOf(c.Word, c.Letter), c.Numbers) << c.Word << " " << c.Letter;
}

// SaveOnceTest loses its games by typing q, which works only as long as no word contains that
// letter.
TEST(WordTable, QStandsInNoWord) {
    for (Difficulty difficulty : AllDifficulties)
        for (int number = 1; number <= WordsPerTable; ++number)
            for (char letter : {'Q', 'V', 'X'})
                EXPECT_TRUE(BoxesOf(WordOf(difficulty, number), letter).empty())
                    << WordOf(difficulty, number) << " " << letter;
}

TEST(WordTable, LettersComeInBoxOrderAsOneLetterTexts) {
    EXPECT_EQ(LettersInBoxOrder("KLAMKA"), (QStringList{"K", "L", "A", "M", "K", "A"}));
}

} // namespace
