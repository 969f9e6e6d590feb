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
    {Difficulty::Easy,
     "Nowa Gra << Łatwy >>",
     5,
     {208, 232, 256, 280, 304},
     true,
     biClose | biMinimize,
     216,
     0,
     150,
     biClose | biMinimize | biMaximize,
     "Przegrałeś",
     40,
     []() -> TGameForm* { return Form3; },
     []() -> TForm* { return Form6; },
     []() -> TForm* { return Form7; },
     []() -> TForm* { return Form10; },
     []() -> TForm* { return Form8; },
     []() -> TForm* { return Form11; }},
    {Difficulty::Medium,
     "Nowa gra << Średni >>",
     6,
     {197, 221, 245, 269, 293, 317},
     true,
     biClose | biMinimize,
     216,
     7,
     157,
     biClose | biMinimize,
     "Przegrałeś",
     48,
     []() -> TGameForm* { return Form4; },
     []() -> TForm* { return Form17; },
     []() -> TForm* { return Form14; },
     []() -> TForm* { return Form16; },
     []() -> TForm* { return Form15; },
     []() -> TForm* { return Form12; }},
    // The last Hard box stands one pixel further right and is only disabled, as designed.
    {Difficulty::Hard,
     "Nowa gra << Trudny >>",
     7,
     {183, 207, 231, 255, 279, 303, 328},
     false,
     biClose | biMinimize | biMaximize,
     217,
     7,
     157,
     biClose | biMinimize | biMaximize,
     "Przegrałeś !!!",
     48,
     []() -> TGameForm* { return Form5; },
     []() -> TForm* { return Form18; },
     []() -> TForm* { return Form19; },
     []() -> TForm* { return Form21; },
     []() -> TForm* { return Form20; },
     []() -> TForm* { return Form22; }},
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
