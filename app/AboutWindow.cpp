#include "app/AboutWindow.h"
#include "ui_AboutWindow.h"

#include "app/MainMenu.h"

TForm13* Form13 = nullptr;

TForm13::TForm13() {
    Layout = std::make_unique<Ui_TForm13>();
    Layout->setupUi(this);
    SetFrame({TFrame::Fixed, biClose | biMinimize});
    Layout->Image3->OnClick = [this] { Image3Click(); };
}

TForm13::~TForm13() = default;

void TForm13::Image3Click() {
    Hide();
}

void TForm13::FormClose() {
    Form1->Show();
}
