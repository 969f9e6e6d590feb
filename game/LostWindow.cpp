#include "game/LostWindow.h"
#include "ui_LostWindow.h"

#include "game/GameTable.h"

TLostWindow::TLostWindow(Difficulty difficulty, SaveLedger& saves)
    : TSaveWindow(saves), Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TLostWindow>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.LostCaption));
    Layout->lostBanner->move(Layout->lostBanner->pos() + QPoint(Row.BannerShift, 0));
    Layout->tryAgainButton->OnClick = [this] { TryAgainClicked(); };
    Layout->mainMenuButton->OnClick = [this] { MainMenuClicked(); };
    Layout->saveScoreButton->OnClick = [this] { SaveScoreClicked(); };
    SetFrame({TFrame::FitContent, biClose | biMinimize});
}

TLostWindow::~TLostWindow() = default;

void TLostWindow::TryAgainClicked() {
    Hide();
    emit GameWanted();
}

void TLostWindow::MainMenuClicked() {
    Hide();
    emit MainMenuWanted();
}

void TLostWindow::SaveScoreClicked() {
    emit NameEntryWanted(Offered());
    Hide();
}

void TLostWindow::FormClose() {
    Hide();
    emit MainMenuWanted();
}
