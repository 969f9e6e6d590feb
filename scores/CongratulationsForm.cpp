#include "scores/CongratulationsForm.h"

#include "app/Quellow.h"
#include "app/WindowFamilies.h"
#include "game/GameForm.h"
#include "scores/ScoreFiles.h"
#include "scores/ScoreWindows.h"

TCongratulationsForm::TCongratulationsForm(Difficulty difficulty) : GameDifficulty(difficulty) {
    setupUi(this);
    const TScoreWindowsRow& row = ScoreWindows(difficulty);
    SetFrame(row.CongratulationsFrame);
    SetOwner(FamilyOf(difficulty).Game());
    Image2->move(row.BannerLeft, Image2->y());
    Image1->move(Image1->x(), row.FinishedTop);
    Image3->setPicture(QString::fromUtf8(row.DifficultyPicture));
    Image3->setAccessibleName(QString::fromUtf8(row.DifficultyLabel));
    Image3->setGeometry(row.DifficultyPictureBox);
    Label1->move(Label1->x(), row.NamePromptTop);
    Edit1->move(Edit1->x(), row.NameBoxTop);
    LimitToNameField(Edit1);
    Image4->OnClick = [this] { Image4Click(); };
}

// The window goes once its score is saved: left standing, it would wait behind the main menu
// for a game that has ended.
void TCongratulationsForm::Image4Click() {
    if (!SavedOrTold([this] { SaveScore(GameDifficulty, Edit1->text()); }))
        return;
    Hide();
    Form1->Show();
    FamilyOf(GameDifficulty).Game()->Close();
}

void TCongratulationsForm::FormActivate() {
    Edit1->setFocus();
}
