#include "scores/CongratulationsWindow.h"
#include "ui_CongratulationsWindow.h"

#include "scores/ScoreFiles.h"
#include "scores/ScoreWindows.h"
#include "toolkit/Accessible.h"

#include <QShowEvent>

TCongratulationsWindow::TCongratulationsWindow(Difficulty difficulty) : GameDifficulty(difficulty) {
    Layout = std::make_unique<Ui_TCongratulationsWindow>();
    Layout->setupUi(this);
    const TScoreWindowsRow& row = ScoreWindows(difficulty);
    SetFrame(row.CongratulationsFrame);
    Layout->Image2->move(Layout->Image2->pos() + QPoint(row.BannerShift, 0));
    QWidget* const lowered[] = {Layout->Image1, Layout->Image3, Layout->Label1, Layout->Edit1};
    for (QWidget* control : lowered)
        control->move(control->pos() + QPoint(0, row.Lowered));
    Layout->Image3->setPicture(QString::fromUtf8(row.DifficultyPicture));
    Layout->Image3->setAccessibleName(QString::fromUtf8(row.DifficultyLabel));
    Layout->Image3->resize(row.DifficultyPictureSize);
    LimitToNameField(Layout->Edit1);
    Layout->Image4->OnClick = [this] { OkClicked(); };
}

TCongratulationsWindow::~TCongratulationsWindow() = default;

// The window goes once its score is saved: left standing, it would wait behind the main menu
// for a game that has ended.
void TCongratulationsWindow::OkClicked() {
    if (!SaveAndTell(this, GameDifficulty, Layout->Edit1->text()))
        return;
    Hide();
    emit GameFinished();
}

void TCongratulationsWindow::FormActivate() {
    Layout->Edit1->setFocus();
}

// The banners say it in pictures; a reader hears them once, as the window opens, and not again
// when the player only comes back to it.
void TCongratulationsWindow::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (!event->spontaneous())
        Announce(this, QStringLiteral("Gratulacje! Ukończyłeś grę na poziomie %1.")
                           .arg(QString::fromUtf8(ScoreWindows(GameDifficulty).DifficultyLabel)));
}
