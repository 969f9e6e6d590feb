#include "scores/SaveQuestionWindow.h"
#include "ui_SaveQuestionWindow.h"

TSaveQuestionWindow::TSaveQuestionWindow() {
    Layout = std::make_unique<Ui_TSaveQuestionWindow>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->Image1->OnClick = [this] { YesClicked(); };
    Layout->Image2->OnClick = [this] { NoClicked(); };
}

TSaveQuestionWindow::~TSaveQuestionWindow() = default;

void TSaveQuestionWindow::YesClicked() {
    emit NameEntryWanted();
    Hide();
}

void TSaveQuestionWindow::NoClicked() {
    Hide();
    emit GameLeft();
}
