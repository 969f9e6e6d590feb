/*
 * Takes a whole word from the player, has the game window judge it and tells the result. SetGame
 * has to come before the first OK, since Game is null until then. Right, wrong or cancelled, the
 * field is emptied and the dialog closes, so each opening gives one try and starts blank.
 */
#include "game/WordGuessDialog.h"
#include "ui_WordGuessDialog.h"

#include "game/GameTable.h"
#include "game/GameWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"

TWordGuessDialog::TWordGuessDialog(Difficulty difficulty) : Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TWordGuessDialog>();
    Layout->setupUi(this);
    // A length of 0 in the table leaves the field's limit as the layout has it.
    if (Row.GuessMaxLength > 0)
        Layout->wordEdit->SetMaxLetters(Row.GuessMaxLength);
    Layout->okButton->OnClick = [this] { KnowTheWordClicked(); };
    Layout->cancelButton->OnClick = [this] { BackClicked(); };
    SetFrame({TFrame::Fixed, Row.GuessIcons});
}

TWordGuessDialog::~TWordGuessDialog() = default;

void TWordGuessDialog::SetGame(TGameWindow* game) {
    Game = game;
    SetOwner(game);
}

void TWordGuessDialog::FormActivate() {
    Layout->wordEdit->setFocus();
}

void TWordGuessDialog::KnowTheWordClicked() {
    // A right word fills the board and completes it before the player hears so, as the last
    // letter of a word would.
    if (Game->GuessWord(Layout->wordEdit->text()))
        Application->ShowMessage(QStringLiteral("Bardzo dobrze! Odgadłeś hasło"));
    else
        Application->ShowMessage(QStringLiteral("Niestety. To nie jest poprawne hasło"));
    Layout->wordEdit->clear();
    Close();
}

void TWordGuessDialog::BackClicked() {
    Layout->wordEdit->clear();
    Close();
}
