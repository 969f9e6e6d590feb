#include "scores/SaveQuestionWindow.h"
#include "ui_SaveQuestionWindow.h"

TSaveQuestionForm::TSaveQuestionForm(Difficulty difficulty) : GameDifficulty(difficulty) {
    Layout = std::make_unique<Ui_TSaveQuestionForm>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->Image1->OnClick = [this] { Image1Click(); };
    Layout->Image2->OnClick = [this] { Image2Click(); };
}

TSaveQuestionForm::~TSaveQuestionForm() = default;

void TSaveQuestionForm::Image1Click() {
    emit NameEntryWanted();
    Hide();
}

void TSaveQuestionForm::Image2Click() {
    Hide();
    emit GameLeft();
}
