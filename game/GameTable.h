#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <array>

// What sets the windows of one difficulty apart; everything else they share.
struct GameTableRow {
    Difficulty GameDifficulty;

    // Game window; it has one box for each letter of the difficulty's words.
    const char* GameCaption;
    std::array<int, LongestWord> BoxLeft;
    bool LastBoxReadOnly;
    unsigned GameIcons;
    // The gallows\' last piece stands this far right of its place in the layout.
    int RightLegShift;

    // Whole-word guess dialog; 0 places no limit on the typed word.
    int GuessMaxLength;
    unsigned GuessIcons;

    // Lost window; its banner stands this far right of its place in the layout.
    const char* LostCaption;
    int BannerShift;
};

const GameTableRow& RowOf(Difficulty difficulty);
