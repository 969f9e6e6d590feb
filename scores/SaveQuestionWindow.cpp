#include "scores/SaveQuestionWindow.h"
#include "ui_SaveQuestionWindow.h"

TSaveQuestionWindow::TSaveQuestionWindow() {
    Layout = std::make_unique<Ui_TSaveQuestionWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->yesButton->OnClick = [this] { YesClicked(); };
    Layout->noButton->OnClick = [this] { NoClicked(); };
}

TSaveQuestionWindow::~TSaveQuestionWindow() = default;

void TSaveQuestionWindow::YesClicked() {
    emit NameEntryWanted(Points());
    Hide();
}

void TSaveQuestionWindow::NoClicked() {
    Hide();
    emit GameLeft(Points().WayBack);
}
