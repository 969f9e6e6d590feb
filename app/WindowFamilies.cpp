/*
 * Leads from a difficulty to the globals of its windows through a constant table. Each row holds
 * functions rather than window pointers, so the table is fixed at compile time while a global is
 * read at each call, once the windows exist. A caller takes its row from FamilyOf and calls the
 * member it needs.
 */
#include "app/WindowFamilies.h"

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

// The form numbers follow no pattern from row to row: the Medium congratulations are Form12, below
// its game's other dialogs, Form14 to Form17.
constexpr WindowFamily Families[] = {
    {.GameDifficulty = Difficulty::Easy,
     .Game = []() -> TGameForm* { return Form3; },
     .GuessDialog = []() -> TForm* { return Form6; },
     .SaveQuestion = []() -> TForm* { return Form7; },
     .LostWindow = []() -> TForm* { return Form10; },
     .NameEntry = []() -> TForm* { return Form8; },
     .Congratulations = []() -> TForm* { return Form11; }},
    {.GameDifficulty = Difficulty::Medium,
     .Game = []() -> TGameForm* { return Form4; },
     .GuessDialog = []() -> TForm* { return Form17; },
     .SaveQuestion = []() -> TForm* { return Form14; },
     .LostWindow = []() -> TForm* { return Form16; },
     .NameEntry = []() -> TForm* { return Form15; },
     .Congratulations = []() -> TForm* { return Form12; }},
    {.GameDifficulty = Difficulty::Hard,
     .Game = []() -> TGameForm* { return Form5; },
     .GuessDialog = []() -> TForm* { return Form18; },
     .SaveQuestion = []() -> TForm* { return Form19; },
     .LostWindow = []() -> TForm* { return Form21; },
     .NameEntry = []() -> TForm* { return Form20; },
     .Congratulations = []() -> TForm* { return Form22; }},
};
// Rows put in another order stop the build here.
static_assert(OneRowPerDifficulty(Families), "FamilyOf finds a family by its difficulty's index");

} // namespace

// The row is static, so the reference stays valid for the whole run.
const WindowFamily& FamilyOf(Difficulty difficulty) {
    return Families[DifficultyIndex(difficulty)];
}
