/*
 * Lays out the end-of-game window from its difficulty's ScoreWindows row, then saves the score
 * under the typed name when Image4 is clicked. A successful save hides the window and emits
 * GameFinished.
 */
#include "scores/CongratulationsForm.h"
#include "ui_Koniec.h"

#include "scores/ScoreFiles.h"
#include "scores/ScoreWindows.h"

TCongratulationsForm::TCongratulationsForm(Difficulty difficulty) : GameDifficulty(difficulty) {
    Layout = std::make_unique<Ui_TCongratulationsForm>();
    // This creates the controls, so it must run before any of them is moved or filled below.
    Layout->setupUi(this);
    const TScoreWindowsRow& row = ScoreWindows(difficulty);
    SetFrame(row.CongratulationsFrame);
    // Only the coordinate that varies by difficulty is replaced; the other keeps its value from
    // the layout.
    Layout->Image2->move(row.BannerLeft, Layout->Image2->y());
    Layout->Image1->move(Layout->Image1->x(), row.FinishedTop);
    Layout->Image3->setPicture(QString::fromUtf8(row.DifficultyPicture));
    Layout->Image3->setAccessibleName(QString::fromUtf8(row.DifficultyLabel));
    Layout->Image3->setGeometry(row.DifficultyPictureBox);
    Layout->Label1->move(Layout->Label1->x(), row.NamePromptTop);
    Layout->Edit1->move(Layout->Edit1->x(), row.NameBoxTop);
    LimitToNameField(Layout->Edit1);
    Layout->Image4->OnClick = [this] { Image4Click(); };
}

TCongratulationsForm::~TCongratulationsForm() = default;

// The window goes once its score is saved: left standing, it would wait behind the main menu
// for a game that has ended.
void TCongratulationsForm::Image4Click() {
    // On failure the window stays open with the typed name, and GameFinished is not emitted.
    if (!SavedOrTold([this] { SaveScore(GameDifficulty, Layout->Edit1->text()); }))
        return;
    Hide();
    emit GameFinished();
}

void TCongratulationsForm::FormActivate() {
    Layout->Edit1->setFocus();
}
