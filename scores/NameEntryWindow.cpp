#include "scores/NameEntryWindow.h"
#include "ui_NameEntryWindow.h"

#include "scores/ScoreWindows.h"

TNameEntryWindow::TNameEntryWindow(SaveLedger& saves) : TSaveWindow(saves) {
    Layout = std::make_unique<Ui_TNameEntryWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    LimitToNameField(Layout->nameEdit);
    Layout->okButton->OnClick = [this] { OkClicked(); };
    Layout->cancelButton->OnClick = [this] { CancelClicked(); };
}

TNameEntryWindow::~TNameEntryWindow() = default;

// A failed save returns or raises before the window is left, so the player keeps the name and
// may try again.
void TNameEntryWindow::OkClicked() {
    if (Save(Layout->nameEdit->text()))
        emit GameLeft(Offered());
}

void TNameEntryWindow::CancelClicked() {
    Hide();
    emit GameLeft(Offered());
}

// The name box is the window's only control that takes keys; whatever was clicked last, typing
// goes there.
void TNameEntryWindow::FormActivate() {
    Layout->nameEdit->setFocus();
}
