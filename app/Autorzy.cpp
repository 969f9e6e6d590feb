/*
 * Image3 hides the window; FormClose uses Form1 directly, so that pointer must be set by then.
 */
#include "app/Autorzy.h"

#include "app/Quellow.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() {
    setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Image3->OnClick = [this] { Image3Click(); };
}

void TForm13::Image3Click() {
    Hide();
}

void TForm13::FormClose() {
    Form1->Show();
}
