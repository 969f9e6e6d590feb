#include "scores/NameEntryWindow.h"
#include "ui_NameEntryWindow.h"

#include "scores/ScoreFiles.h"
#include "scores/ScoreWindows.h"

TNameEntryForm::TNameEntryForm(Difficulty difficulty) : GameDifficulty(difficulty) {
    Layout = std::make_unique<Ui_TNameEntryForm>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    LimitToNameField(Layout->Edit1);
    Layout->Image1->OnClick = [this] { Image1Click(); };
    Layout->Image2->OnClick = [this] { Image2Click(); };
}

TNameEntryForm::~TNameEntryForm() = default;

// A failed save returns or raises before the window is left, so the player keeps the name and
// may try again.
void TNameEntryForm::Image1Click() {
    if (!SaveAndTell(this, GameDifficulty, Layout->Edit1->text()))
        return;
    Image2Click();
}

void TNameEntryForm::Image2Click() {
    Hide();
    emit GameLeft();
}

// The name box is the window's only control that takes keys; whatever was clicked last, typing
// goes there.
void TNameEntryForm::FormActivate() {
    Layout->Edit1->setFocus();
}
