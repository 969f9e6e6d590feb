#include "app/MainMenu.h"
#include "ui_MainMenu.h"

TMainMenu::TMainMenu() {
    Layout = std::make_unique<Ui_TMainMenu>();
    Layout->setupUi(this);
    SetFrame({TFrame::FitContent, biClose | biMinimize});
    Layout->Image2->OnClick = [this] { NewGameClicked(); };
    Layout->Image6->OnClick = [this] { HighScoresClicked(); };
    Layout->Image4->OnClick = [this] { AboutClicked(); };
    Layout->Image5->OnClick = [this] { ExitClicked(); };
}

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
