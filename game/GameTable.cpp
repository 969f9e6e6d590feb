#include "game/GameTable.h"

#include "game/Przegrales.h"
#include "game/Przegrales_Srednie.h"
#include "game/Przegrales_Trudny.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"
#include "game/Znam_haslo.h"
#include "game/Znam_haslo_Sredni.h"
#include "game/Znam_haslo_Trudny.h"
#include "scores/Koniec.h"
#include "scores/Koniec_Sredni.h"
#include "scores/Koniec_Trudny.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"

namespace {

constexpr GameTableRow Rows[] = {
    {.GameDifficulty = Difficulty::Easy,
     .GameCaption = "Nowa Gra << Łatwy >>",
     .BoxLeft = {208, 232, 256, 280, 304},
     .LastBoxReadOnly = true,
     .GameIcons = biClose | biMinimize,
     .NuzkaPLeft = 216,
     .GuessMaxLength = 0,
     .GuessIcons = biClose | biMinimize | biMaximize,
     .LostCaption = "Przegrałeś",
     .BannerLeft = 40,
     .Game = []() -> TGameForm* { return Form3; },
     .GuessDialog = []() -> TForm* { return Form6; },
     .SaveQuestion = []() -> TForm* { return Form7; },
     .LostWindow = []() -> TForm* { return Form10; },
     .NameEntry = []() -> TForm* { return Form8; },
     .Congratulations = []() -> TForm* { return Form11; }},
    {.GameDifficulty = Difficulty::Medium,
     .GameCaption = "Nowa gra << Średni >>",
     .BoxLeft = {197, 221, 245, 269, 293, 317},
     .LastBoxReadOnly = true,
     .GameIcons = biClose | biMinimize,
     .NuzkaPLeft = 216,
     .GuessMaxLength = 7,
     .GuessIcons = biClose | biMinimize,
     .LostCaption = "Przegrałeś",
     .BannerLeft = 48,
     .Game = []() -> TGameForm* { return Form4; },
     .GuessDialog = []() -> TForm* { return Form17; },
     .SaveQuestion = []() -> TForm* { return Form14; },
     .LostWindow = []() -> TForm* { return Form16; },
     .NameEntry = []() -> TForm* { return Form15; },
     .Congratulations = []() -> TForm* { return Form12; }},
    // The last Hard box stands one pixel further right and is only disabled, as designed.
    {.GameDifficulty = Difficulty::Hard,
     .GameCaption = "Nowa gra << Trudny >>",
     .BoxLeft = {183, 207, 231, 255, 279, 303, 328},
     .LastBoxReadOnly = false,
     .GameIcons = biClose | biMinimize | biMaximize,
     .NuzkaPLeft = 217,
     .GuessMaxLength = 7,
     .GuessIcons = biClose | biMinimize | biMaximize,
     .LostCaption = "Przegrałeś !!!",
     .BannerLeft = 48,
     .Game = []() -> TGameForm* { return Form5; },
     .GuessDialog = []() -> TForm* { return Form18; },
     .SaveQuestion = []() -> TForm* { return Form19; },
     .LostWindow = []() -> TForm* { return Form21; },
     .NameEntry = []() -> TForm* { return Form20; },
     .Congratulations = []() -> TForm* { return Form22; }},
};

static_assert(OneRowPerDifficulty(Rows), "RowOf finds a row by its difficulty's index");

// A place for every box of the board, left to right, and none beyond them.
constexpr bool BoxesFitTheWords() {
    for (const GameTableRow& row : Rows)
        for (int box = 0; box < LongestWord; ++box) {
            const bool onBoard = box < WordLength(row.GameDifficulty);
            if (onBoard != (row.BoxLeft[box] > 0))
                return false;
            if (onBoard && box > 0 && row.BoxLeft[box] <= row.BoxLeft[box - 1])
                return false;
        }
    return true;
}
static_assert(BoxesFitTheWords(), "each letter of a word needs its box, and only those");

} // namespace

const GameTableRow& RowOf(Difficulty difficulty) {
    return Rows[DifficultyIndex(difficulty)];
}
