#include "game/WordGuessDialog.h"
#include "ui_WordGuessDialog.h"

#include "game/GameWindow.h"
#include "game/GameTable.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

TWordGuessForm::TWordGuessForm(Difficulty difficulty) : Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TWordGuessForm>();
    Layout->setupUi(this);
    if (Row.GuessMaxLength > 0)
        Layout->Edit1->setMaxLength(Row.GuessMaxLength);
    Layout->Image1->OnClick = [this] { Image1Click(); };
    Layout->Image2->OnClick = [this] { Image2Click(); };
    SetFrame({TFrame::Fixed, Row.GuessIcons});
}

TWordGuessForm::~TWordGuessForm() = default;

void TWordGuessForm::SetGame(TGameForm* game) {
    Game = game;
    SetOwner(game);
}

void TWordGuessForm::FormActivate() {
    Layout->Edit1->setFocus();
}

void TWordGuessForm::Image1Click() {
    // A right word fills the board and completes it before the player hears so, as the last
    // letter of a word would.
    if (Game->GuessWord(Layout->Edit1->text()))
        Application->ShowMessage(QStringLiteral("Bardzo dobrze! Odgadłeś hasło"));
    else
        Application->ShowMessage(QStringLiteral("Niestety. To nie jest poprawne hasło"));
    Layout->Edit1->clear();
    Close();
}

void TWordGuessForm::Image2Click() {
    Layout->Edit1->clear();
    Close();
}
