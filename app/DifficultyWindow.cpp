/*
 * Turns a click on one of three buttons into a GameWanted signal carrying the difficulty, and
 * leaves opening the game to whoever is connected.
 */
#include "app/DifficultyWindow.h"
#include "ui_DifficultyWindow.h"

TDifficultyWindow::TDifficultyWindow() {
    Layout = std::make_unique<Ui_TDifficultyWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Sizeable, biNone});
    Layout->easyButton->OnClick = [this] { EasyClicked(); };
    Layout->mediumButton->OnClick = [this] { MediumClicked(); };
    Layout->hardButton->OnClick = [this] { HardClicked(); };
    Layout->backButton->OnClick = [this] { BackClicked(); };
}

// Defined here because unique_ptr needs the complete Ui_TDifficultyWindow to delete it, and the
// header only declares it.
TDifficultyWindow::~TDifficultyWindow() = default;

void TDifficultyWindow::EasyClicked() {
    Choose(Difficulty::Easy);
}

void TDifficultyWindow::MediumClicked() {
    Choose(Difficulty::Medium);
}

void TDifficultyWindow::HardClicked() {
    Choose(Difficulty::Hard);
}

// Hides before emitting, so directly connected slots run with this window already hidden.
void TDifficultyWindow::Choose(Difficulty difficulty) {
    Hide();
    emit GameWanted(difficulty);
}

void TDifficultyWindow::BackClicked() {
    Hide();
    emit MainMenuWanted();
}

void TDifficultyWindow::FormClose() {
    emit MainMenuWanted();
}
