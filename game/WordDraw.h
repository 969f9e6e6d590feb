#pragma once

#include "game/WordTable.h"

#include <array>

// The numbers of the words a game window has drawn, so that it never draws one twice in a row
// of eleven; 0 marks a free slot.
struct UsedWordList {
    static constexpr int Slots = 11;
    std::array<int, Slots> Numbers{};
    int Count = 0;

    bool operator==(const UsedWordList&) const = default;
};

// Seeds the generator with the clock, draws word numbers 1 to `words` (the 26 of a table unless
// a player's list is in play) until one is not in the list, and adds it; a full list starts
// afresh with the new number only after the draw has kept clear of all eleven, so nothing is
// written past its slots. `words` must exceed the slots, or no number may be left to draw.
int DrawNextWord(UsedWordList& used, int words = WordsPerTable);
