#include "game/LostWindow.h"
#include "ui_LostWindow.h"

#include "game/GameTable.h"

TLostForm::TLostForm(Difficulty difficulty) : Row(RowOf(difficulty)) {
    Layout = std::make_unique<Ui_TLostForm>();
    Layout->setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.LostCaption));
    Layout->Image1->move(Layout->Image1->pos() + QPoint(Row.BannerShift, 0));
    Layout->Image2->OnClick = [this] { Image2Click(); };
    Layout->Image3->OnClick = [this] { Image3Click(); };
    Layout->Image4->OnClick = [this] { Image4Click(); };
    SetFrame({TFrame::FitContent, biClose | biMinimize});
}

TLostForm::~TLostForm() = default;

void TLostForm::Image2Click() {
    Hide();
    emit GameWanted();
}

void TLostForm::Image3Click() {
    Hide();
    emit MainMenuWanted();
}

void TLostForm::Image4Click() {
    emit NameEntryWanted();
    Hide();
}

void TLostForm::FormClose() {
    Hide();
    emit MainMenuWanted();
}
