#include "scores/CongratulationsWindow.h"
#include "ui_CongratulationsWindow.h"

#include "scores/ScoreWindows.h"
#include "toolkit/Accessible.h"

#include <QShowEvent>

TCongratulationsWindow::TCongratulationsWindow(Difficulty difficulty, SaveLedger& saves)
    : TSaveWindow(saves), GameDifficulty(difficulty) {
    Layout = std::make_unique<Ui_TCongratulationsWindow>();
    Layout->setupUi(this);
    const TScoreWindowsRow& row = ScoreWindows(difficulty);
    SetFrame(row.CongratulationsFrame);
    Layout->congratulationsBanner->move(Layout->congratulationsBanner->pos() +
                                        QPoint(row.BannerShift, 0));
    QWidget* const lowered[] = {Layout->finishedBanner, Layout->difficultyPicture,
                                Layout->promptLabel, Layout->nameEdit};
    for (QWidget* control : lowered)
        control->move(control->pos() + QPoint(0, row.Lowered));
    Layout->difficultyPicture->setPicture(QString::fromUtf8(row.DifficultyPicture));
    Layout->difficultyPicture->setAccessibleName(QString::fromUtf8(row.DifficultyLabel));
    Layout->difficultyPicture->resize(row.DifficultyPictureSize);
    LimitToNameField(Layout->nameEdit);
    Layout->okButton->OnClick = [this] { OkClicked(); };
}

TCongratulationsWindow::~TCongratulationsWindow() = default;

// The window goes once its score is saved: left standing, it would wait behind the main menu
// for a game that has ended.
void TCongratulationsWindow::OkClicked() {
    if (Save(Layout->nameEdit->text()))
        emit GameFinished();
}

void TCongratulationsWindow::FormActivate() {
    Layout->nameEdit->setFocus();
}

// The banners say it in pictures; a reader hears them once, as the window opens, and not again
// when the player only comes back to it.
void TCongratulationsWindow::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!event->spontaneous())
        Announce(this, QStringLiteral("Gratulacje! Ukończyłeś grę na poziomie %1.")
                           .arg(QString::fromUtf8(ScoreWindows(GameDifficulty).DifficultyLabel)));
}
