#pragma once

#include "game/WordTable.h"

#include <array>
#include <random>
#include <vector>

// The numbers of the words a game window has drawn, so that it never draws one twice in a row
// of eleven; 0 marks a free slot.
struct UsedWordList {
    static constexpr int Slots = 11;
    std::array<int, Slots> Numbers{};
    int Count = 0;

    bool operator==(const UsedWordList&) const = default;
};

// The draw over the game's own table: seeds the generator with the clock, draws word numbers 1 to
// WordsPerTable until one is not in the list, and adds it; a full list starts afresh with the new
// number only after the draw has kept clear of all eleven, so nothing is written past its slots.
int DrawNextWord(UsedWordList& used);

// The draw over a player's list, where eleven used words would soon bring the same ones back:
// every word of the list once, in an order shuffled by a generator of the game's own, seeded once
// when the game is made, so that games made in the same second still draw apart. Once every word
// has come, a new round begins, never with the word the last one ended on.
class ListDraw {
public:
    explicit ListDraw(int words);

    // A word number, 1 to the number of words.
    int Next();

private:
    std::mt19937 Generator;
    std::vector<int> Order; // the words drawn this round first, in their order
    int Drawn = 0;          // words drawn this round
    bool FirstRound = true;
};
