/*
 * Keeps the settings that differ between difficulties in one constant table and hands out a row by
 * difficulty. The table is checked while compiling, so RowOf can index it directly, without a
 * search or a run-time check.
 */
#include "game/GameTable.h"

#include "toolkit/Form.h"

namespace {

// Rows must stand in DifficultyIndex order. Positions left out of BoxLeft become 0, which means no
// box.
constexpr GameTableRow Rows[] = {
    {.GameDifficulty = Difficulty::Easy,
     .GameCaption = "Nowa Gra << Łatwy >>",
     .BoxLeft = {208, 232, 256, 280, 304},
     .LastBoxReadOnly = true,
     .GameIcons = biClose | biMinimize,
     .RightLegShift = 0,
     .GuessMaxLength = 0,
     .GuessIcons = biClose | biMinimize | biMaximize,
     .LostCaption = "Przegrałeś",
     .BannerShift = 0},
    {.GameDifficulty = Difficulty::Medium,
     .GameCaption = "Nowa gra << Średni >>",
     .BoxLeft = {197, 221, 245, 269, 293, 317},
     .LastBoxReadOnly = true,
     .GameIcons = biClose | biMinimize,
     .RightLegShift = 0,
     .GuessMaxLength = 7,
     .GuessIcons = biClose | biMinimize,
     .LostCaption = "Przegrałeś",
     .BannerShift = 8},
    // The last Hard box stands one pixel further right and is only disabled, as designed.
    {.GameDifficulty = Difficulty::Hard,
     .GameCaption = "Nowa gra << Trudny >>",
     .BoxLeft = {183, 207, 231, 255, 279, 303, 328},
     .LastBoxReadOnly = false,
     .GameIcons = biClose | biMinimize | biMaximize,
     .RightLegShift = 1,
     .GuessMaxLength = 7,
     .GuessIcons = biClose | biMinimize | biMaximize,
     .LostCaption = "Przegrałeś !!!",
     .BannerShift = 8},
};

static_assert(OneRowPerDifficulty(Rows), "RowOf finds a row by its difficulty's index");

// A place for every box of the board, left to right, and none beyond them.
constexpr bool BoxesFitTheWords() {
    for (const GameTableRow& row : Rows)
        for (int box = 0; box < LongestWord; ++box) {
            const bool onBoard = box < WordLength(row.GameDifficulty);
            // Fails on a missing position as well as a surplus one: Easy has five letters, so
            // index 4 must be positive (304) and index 5 must be 0.
            if (onBoard != (row.BoxLeft[box] > 0))
                return false;
            // Equal positions fail too; box > 0 keeps the first box from reading index -1.
            if (onBoard && box > 0 && row.BoxLeft[box] <= row.BoxLeft[box - 1])
                return false;
        }
    return true;
}
static_assert(BoxesFitTheWords(), "each letter of a word needs its box, and only those");

} // namespace

// The reference is to static storage, so a window can hold it for its whole life.
const GameTableRow& RowOf(Difficulty difficulty) {
    return Rows[DifficultyIndex(difficulty)];
}
