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
    {.Level = Difficulty::Easy,
     .GameCaption = "Nowa Gra << Łatwy >>",
     .BoxCount = 5,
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
    {.Level = Difficulty::Medium,
     .GameCaption = "Nowa gra << Średni >>",
     .BoxCount = 6,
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
    {.Level = Difficulty::Hard,
     .GameCaption = "Nowa gra << Trudny >>",
     .BoxCount = 7,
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

constexpr bool RowsInDifficultyOrder() {
    for (size_t i = 0; i < std::size(Rows); ++i)
        if (static_cast<size_t>(Rows[i].Level) != i + 1)
            return false;
    return std::size(Rows) == std::size(AllDifficulties);
}
static_assert(RowsInDifficultyOrder(), "RowOf finds a row by its difficulty's number");

} // namespace

const GameTableRow& RowOf(Difficulty difficulty) {
    return Rows[static_cast<int>(difficulty) - 1];
}
