#include "app/Windows.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "app/MainMenu.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/WordGuessDialog.h"
#include "scores/CongratulationsWindow.h"
#include "scores/HighScoreWindow.h"
#include "scores/NameEntryWindow.h"
#include "scores/SaveQuestionWindow.h"
#include "toolkit/Application.h"

#include <utility>

namespace {

ProgramWindows Made;

enum class Kind {
    MainMenu,
    DifficultyChoice,
    HighScores,
    About,
    Game,
    Guess,
    SaveQuestion,
    NameEntry,
    Lost,
    Congratulations
};

struct WindowRow {
    const char* DesignedName;
    Kind What;
    Difficulty Of = Difficulty::Easy; // for the windows of one difficulty
};

// The designed order, Form12 after Form17. What the program relies on is that the main menu
// comes first, which makes it the main window, and that the game windows' creation handlers,
// which seed the generator and draw the first words, run in the order Easy, Medium, Hard.
constexpr WindowRow CreationOrder[] = {
    {"Form1", Kind::MainMenu},
    {"Form2", Kind::DifficultyChoice},
    {"Form3", Kind::Game, Difficulty::Easy},
    {"Form4", Kind::Game, Difficulty::Medium},
    {"Form5", Kind::Game, Difficulty::Hard},
    {"Form6", Kind::Guess, Difficulty::Easy},
    {"Form7", Kind::SaveQuestion, Difficulty::Easy},
    {"Form8", Kind::NameEntry, Difficulty::Easy},
    {"Form9", Kind::HighScores},
    {"Form10", Kind::Lost, Difficulty::Easy},
    {"Form11", Kind::Congratulations, Difficulty::Easy},
    {"Form13", Kind::About},
    {"Form14", Kind::SaveQuestion, Difficulty::Medium},
    {"Form15", Kind::NameEntry, Difficulty::Medium},
    {"Form16", Kind::Lost, Difficulty::Medium},
    {"Form17", Kind::Guess, Difficulty::Medium},
    {"Form12", Kind::Congratulations, Difficulty::Medium},
    {"Form18", Kind::Guess, Difficulty::Hard},
    {"Form19", Kind::SaveQuestion, Difficulty::Hard},
    {"Form20", Kind::NameEntry, Difficulty::Hard},
    {"Form21", Kind::Lost, Difficulty::Hard},
    {"Form22", Kind::Congratulations, Difficulty::Hard},
};

template <class T, class... Args> TForm* Create(T*& slot, Args&&... args) {
    Application->CreateForm(slot, std::forward<Args>(args)...);
    return slot;
}

TForm* Create(const WindowRow& row, const AllGameWords& words, SaveLedger& saves) {
    DifficultyWindows& family = Made.ByDifficulty[DifficultyIndex(row.Of)];
    switch (row.What) {
    case Kind::MainMenu:
        return Create(Made.MainMenu);
    case Kind::DifficultyChoice:
        return Create(Made.DifficultyChoice);
    case Kind::HighScores:
        return Create(Made.HighScores);
    case Kind::About:
        return Create(Made.About);
    case Kind::Game:
        return Create(family.Game, words[DifficultyIndex(row.Of)], saves);
    case Kind::Guess:
        return Create(family.Guess, row.Of);
    case Kind::SaveQuestion:
        return Create(family.SaveQuestion, saves);
    case Kind::NameEntry:
        return Create(family.NameEntry, saves);
    case Kind::Lost:
        return Create(family.Lost, row.Of, saves);
    case Kind::Congratulations:
        break;
    }
    return Create(family.Congratulations, row.Of, saves);
}

// The player has left the family's game numbered `game`. Its congratulations window goes with
// it: left standing, it would wait for a game the player has left. One of an earlier game stays,
// offering that game's points.
void GameLeft(const DifficultyWindows& family, int game) {
    TCongratulationsWindow* congratulations = family.Congratulations;
    if (congratulations->isVisible() && congratulations->Offered().Game == game)
        congratulations->Hide();
}

// Leaving the score windows ends the visit to the game window too: the player goes back the way
// that window was left, towards the difficulty window after POWRÓT, else the main menu.
void LeaveGame(const DifficultyWindows& family, const PointsOffer& offer) {
    family.Game->Hide();
    GameLeft(family, offer.Game);
    if (offer.WayBack == GameExit::Back)
        Made.DifficultyChoice->Show();
    else
        Made.MainMenu->Show();
}

// Once a game's points are stored, the windows that offered them before go: each game is saved
// once.
void DropSavedOffers(const DifficultyWindows& family) {
    family.SaveQuestion->DropIfSaved();
    family.Lost->DropIfSaved();
    family.NameEntry->DropIfSaved();
    family.Congratulations->DropIfSaved();
}

void WireMenus() {
    TMainMenu* menu = Made.MainMenu;
    TDifficultyWindow* choice = Made.DifficultyChoice;
    QObject::connect(menu, &TMainMenu::DifficultyChoiceWanted, choice, &TForm::Show);
    QObject::connect(menu, &TMainMenu::HighScoresWanted, Made.HighScores, &TForm::Show);
    QObject::connect(menu, &TMainMenu::AboutWanted, Made.About, &TForm::Show);
    QObject::connect(choice, &TDifficultyWindow::GameWanted, choice, [](Difficulty difficulty) {
        TGameWindow* game = Made.Of(difficulty).Game;
        game->Show();
        game->Enter();
    });
    QObject::connect(choice, &TDifficultyWindow::MainMenuWanted, menu, &TForm::Show);
    QObject::connect(Made.HighScores, &THighScoreWindow::MainMenuWanted, menu, &TForm::Show);
    QObject::connect(Made.About, &TAboutWindow::MainMenuWanted, menu, &TForm::Show);
}

void WireGame(const DifficultyWindows& family) {
    using Offer = void (TSaveWindow::*)(const PointsOffer&);
    const Offer offer = &TSaveWindow::Offer;
    TGameWindow* game = family.Game;
    TWordGuessDialog* guess = family.Guess;
    TSaveQuestionWindow* question = family.SaveQuestion;
    TLostWindow* lost = family.Lost;
    TNameEntryWindow* nameEntry = family.NameEntry;
    TCongratulationsWindow* congratulations = family.Congratulations;
    TMainMenu* menu = Made.MainMenu;

    // The two windows that stand beside a game are its dialogs.
    guess->SetGame(game);
    congratulations->SetOwner(game);

    QObject::connect(game, &TGameWindow::GuessDialogWanted, guess, &TForm::Show);
    QObject::connect(game, &TGameWindow::SaveQuestionWanted, question, offer);
    QObject::connect(game, &TGameWindow::LostWindowWanted, lost, &TLostWindow::OfferLoss);
    QObject::connect(game, &TGameWindow::CongratulationsWanted, congratulations, offer);
    QObject::connect(game, &TGameWindow::MainMenuWanted, menu, [&family, game, menu] {
        GameLeft(family, game->Game().State().Game);
        menu->Show();
    });

    QObject::connect(lost, &TLostWindow::GameWanted, game, &TForm::Show);
    QObject::connect(lost, &TLostWindow::MainMenuWanted, menu, &TForm::Show);
    QObject::connect(lost, &TLostWindow::NameEntryWanted, nameEntry, offer);

    QObject::connect(question, &TSaveQuestionWindow::NameEntryWanted, nameEntry, offer);
    const auto leave = [&family](const PointsOffer& left) { LeaveGame(family, left); };
    QObject::connect(question, &TSaveQuestionWindow::GameLeft, game, leave);
    QObject::connect(nameEntry, &TNameEntryWindow::GameLeft, game, leave);

    const auto dropSaved = [&family] { DropSavedOffers(family); };
    QObject::connect(nameEntry, &TSaveWindow::Saved, game, dropSaved);
    QObject::connect(congratulations, &TSaveWindow::Saved, game, dropSaved);
    // The game window's own close clears its board and shows the main menu once more.
    QObject::connect(congratulations, &TCongratulationsWindow::GameFinished, game, [game, menu] {
        menu->Show();
        game->Close();
    });
}

} // namespace

const ProgramWindows& Windows() {
    return Made;
}

void MakeWindows(const AllGameWords& words) {
    // What the saves remember lives as long as the windows that hand points over and save them:
    // the main menu, made first and gone last, takes it along.
    auto* saves = new SaveLedger;
    for (const WindowRow& row : CreationOrder)
        Create(row, words, *saves)->setObjectName(QString::fromLatin1(row.DesignedName));
    saves->setParent(Made.MainMenu);
    WireMenus();
    for (const DifficultyWindows& family : Made.ByDifficulty)
        WireGame(family);
}
