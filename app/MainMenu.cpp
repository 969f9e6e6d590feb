/*
 * Passes the player's choices on as signals, hiding the menu first for a new game or the high
 * scores; Exit closes the form instead.
 */
#include "app/MainMenu.h"
#include "ui_MainMenu.h"

TMainMenu::TMainMenu() {
    Layout = std::make_unique<Ui_TMainMenu>();
    Layout->setupUi(this);
    SetFrame({TFrame::FitContent, biClose | biMinimize});
    Layout->newGameButton->OnClick = [this] { NewGameClicked(); };
    Layout->highScoresButton->OnClick = [this] { HighScoresClicked(); };
    Layout->aboutButton->OnClick = [this] { AboutClicked(); };
    Layout->exitButton->OnClick = [this] { ExitClicked(); };
}

// Has to stay where Ui_TMainMenu is complete, or Layout could not be destroyed.
TMainMenu::~TMainMenu() = default;

void TMainMenu::NewGameClicked() {
    Hide();
    emit DifficultyChoiceWanted();
}

void TMainMenu::HighScoresClicked() {
    Hide();
    emit HighScoresWanted();
}

void TMainMenu::AboutClicked() {
    emit AboutWanted();
}

void TMainMenu::ExitClicked() {
    Close();
}
