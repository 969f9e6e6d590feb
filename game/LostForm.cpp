/*
 * Leads the player on from a lost game: every button, and closing the window, hides this form and
 * shows another one. The game and name-entry windows come from the family of its difficulty, while
 * Form1 serves whichever difficulty was lost.
 */
#include "game/LostForm.h"

#include "app/Quellow.h"
#include "app/WindowFamilies.h"
#include "game/GameForm.h"
#include "game/GameTable.h"

TLostForm::TLostForm(Difficulty difficulty) : Row(RowOf(difficulty)), Family(FamilyOf(difficulty)) {
    setupUi(this);
    setWindowTitle(QString::fromUtf8(Row.LostCaption));
    Image1->move(Row.BannerLeft, Image1->y());
    Image2->OnClick = [this] { Image2Click(); };
    Image3->OnClick = [this] { Image3Click(); };
    Image4->OnClick = [this] { Image4Click(); };
    SetFrame({TFrame::FitContent, biClose | biMinimize});
}

void TLostForm::Image2Click() {
    Hide();
    Family.Game()->Show();
}

void TLostForm::Image3Click() {
    Hide();
    Form1->Show();
}

void TLostForm::Image4Click() {
    Family.NameEntry()->Show();
    Hide();
}

void TLostForm::FormClose() {
    Hide();
    Form1->Show();
}
