#include "app/Windows.h"

#include "app/MainMenu.h"
#include "app/DifficultyWindow.h"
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
#include "scores/HighScoreWindow.h"
#include "scores/Zapisanie_wyniku.h"
#include "scores/Zapisanie_wyniku_Sredni.h"
#include "scores/Zapisanie_wyniku_Trudny.h"
#include "scores/pytanie_o_zapisanie.h"
#include "scores/pytanie_o_zapisanie_Sredni.h"
#include "scores/pytanie_o_zapisanie_Trudny.h"

namespace {

constexpr WindowFamily Families[] = {
    {.GameDifficulty = Difficulty::Easy,
     .Game = []() -> TGameForm* { return Form3; },
     .GuessDialog = []() -> TWordGuessForm* { return Form6; },
     .SaveQuestion = []() -> TSaveQuestionForm* { return Form7; },
     .LostWindow = []() -> TLostForm* { return Form10; },
     .NameEntry = []() -> TNameEntryForm* { return Form8; },
     .Congratulations = []() -> TCongratulationsForm* { return Form11; }},
    {.GameDifficulty = Difficulty::Medium,
     .Game = []() -> TGameForm* { return Form4; },
     .GuessDialog = []() -> TWordGuessForm* { return Form17; },
     .SaveQuestion = []() -> TSaveQuestionForm* { return Form14; },
     .LostWindow = []() -> TLostForm* { return Form16; },
     .NameEntry = []() -> TNameEntryForm* { return Form15; },
     .Congratulations = []() -> TCongratulationsForm* { return Form12; }},
    {.GameDifficulty = Difficulty::Hard,
     .Game = []() -> TGameForm* { return Form5; },
     .GuessDialog = []() -> TWordGuessForm* { return Form18; },
     .SaveQuestion = []() -> TSaveQuestionForm* { return Form19; },
     .LostWindow = []() -> TLostForm* { return Form21; },
     .NameEntry = []() -> TNameEntryForm* { return Form20; },
     .Congratulations = []() -> TCongratulationsForm* { return Form22; }},
};
static_assert(OneRowPerDifficulty(Families), "FamilyOf finds a family by its difficulty's index");

// Leaving the score windows ends the visit to the game window too: the player goes back the way
// that window was last left, towards the difficulty window after POWRÓT, else the main menu.
void LeaveGame(TGameForm* game) {
    game->Hide();
    if (game->ExitsToDifficulty())
        Form2->Show();
    else
        Form1->Show();
}

} // namespace

const WindowFamily& FamilyOf(Difficulty difficulty) {
    return Families[DifficultyIndex(difficulty)];
}

void WireWindows() {
    for (const WindowFamily& family : Families) {
        TGameForm* game = family.Game();
        TWordGuessForm* guess = family.GuessDialog();
        TSaveQuestionForm* question = family.SaveQuestion();
        TLostForm* lost = family.LostWindow();
        TNameEntryForm* nameEntry = family.NameEntry();
        TCongratulationsForm* congratulations = family.Congratulations();

        // The two windows that stand beside a game are its dialogs.
        guess->SetGame(game);
        congratulations->SetOwner(game);

        QObject::connect(game, &TGameForm::GuessDialogWanted, guess, &TForm::Show);
        QObject::connect(game, &TGameForm::SaveQuestionWanted, question, &TForm::Show);
        QObject::connect(game, &TGameForm::LostWindowWanted, lost, &TForm::Show);
        QObject::connect(game, &TGameForm::CongratulationsWanted, congratulations, &TForm::Show);
        QObject::connect(game, &TGameForm::MainMenuWanted, Form1, &TForm::Show);

        QObject::connect(lost, &TLostForm::GameWanted, game, &TForm::Show);
        QObject::connect(lost, &TLostForm::MainMenuWanted, Form1, &TForm::Show);
        QObject::connect(lost, &TLostForm::NameEntryWanted, nameEntry, &TForm::Show);

        QObject::connect(question, &TSaveQuestionForm::NameEntryWanted, nameEntry, &TForm::Show);
        QObject::connect(question, &TSaveQuestionForm::GameLeft, game, [game] { LeaveGame(game); });
        QObject::connect(nameEntry, &TNameEntryForm::GameLeft, game, [game] { LeaveGame(game); });

        // The game window's own close clears its board and shows the main menu once more.
        QObject::connect(congratulations, &TCongratulationsForm::GameFinished, game, [game] {
            Form1->Show();
            game->Close();
        });
    }
    QObject::connect(Form9, &TForm9::MainMenuWanted, Form1, &TForm::Show);
}
