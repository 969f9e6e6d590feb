#include "game/LostWindow.h"
#include "ui_LostWindow.h"

#include "game/GameTable.h"

TLostWindow::TLostWindow(Difficulty difficulty) : Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TLostWindow>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.LostCaption));
    Layout->Image1->move(Layout->Image1->pos() + QPoint(Row.BannerShift, 0));
    Layout->Image2->OnClick = [this] { TryAgainClicked(); };
    Layout->Image3->OnClick = [this] { MainMenuClicked(); };
    Layout->Image4->OnClick = [this] { SaveScoreClicked(); };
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
    emit NameEntryWanted();
    Hide();
}

void TLostWindow::FormClose() {
    Hide();
    emit MainMenuWanted();
}
