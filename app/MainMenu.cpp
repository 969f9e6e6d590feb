#include "app/MainMenu.h"
#include "ui_MainMenu.h"

#include "app/AboutWindow.h"
#include "app/DifficultyWindow.h"
#include "scores/HighScoreWindow.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    Layout = std::make_unique<Ui_TForm1>();
    Layout->setupUi(this);
    SetFrame({TFrame::FitContent, biClose | biMinimize});
    Layout->Image2->OnClick = [this] { Image2Click(); };
    Layout->Image6->OnClick = [this] { Image6Click(); };
    Layout->Image4->OnClick = [this] { Image4Click(); };
    Layout->Image5->OnClick = [this] { Image5Click(); };
}

TForm1::~TForm1() = default;

void TForm1::Image2Click() {
    Hide();
    Form2->Show();
}

void TForm1::Image6Click() {
    Hide();
    Form9->Show();
}

void TForm1::Image4Click() {
    Form13->Show();
}

void TForm1::Image5Click() {
    Close();
}
