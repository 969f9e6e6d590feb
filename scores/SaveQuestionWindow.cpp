/*
 * Turns either answer into a signal carrying the held offer; the window itself saves nothing.
 */
#include "scores/SaveQuestionWindow.h"
#include "ui_SaveQuestionWindow.h"

TSaveQuestionWindow::TSaveQuestionWindow(SaveLedger& saves) : TSaveWindow(saves) {
    Layout = std::make_unique<Ui_TSaveQuestionWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->yesButton->OnClick = [this] { YesClicked(); };
    Layout->noButton->OnClick = [this] { NoClicked(); };
}

// Defaulted here, not in the header, because unique_ptr can delete the layout only where its type
// is complete.
TSaveQuestionWindow::~TSaveQuestionWindow() = default;

void TSaveQuestionWindow::YesClicked() {
    emit NameEntryWanted(Offered());
    Hide();
}

void TSaveQuestionWindow::NoClicked() {
    Hide();
    emit GameLeft(Offered());
}
