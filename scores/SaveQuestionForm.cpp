/*
 * Sends the answer on by the difficulty given at construction: Image1 leads to that difficulty's
 * name entry, Image2 leaves its game.
 */
#include "scores/SaveQuestionForm.h"

#include "app/WindowFamilies.h"
#include "scores/ScoreWindows.h"

TSaveQuestionForm::TSaveQuestionForm(Difficulty difficulty) : GameDifficulty(difficulty) {
    setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Image1->OnClick = [this] { Image1Click(); };
    Image2->OnClick = [this] { Image2Click(); };
}

void TSaveQuestionForm::Image1Click() {
    // Looked up at each click; the form itself keeps only the difficulty.
    FamilyOf(GameDifficulty).NameEntry()->Show();
    Hide();
}

void TSaveQuestionForm::Image2Click() {
    Hide();
    LeaveGame(GameDifficulty);
}
