#include "app/DifficultyWindow.h"
#include "ui_DifficultyWindow.h"

#include "app/MainMenu.h"
#include "game/Sredni.h"
#include "game/Trudny.h"
#include "game/Unit3.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    Layout = std::make_unique<Ui_TForm2>();
    Layout->setupUi(this);
    SetFrame({TFrame::Sizeable, biNone});
    Layout->Image2->OnClick = [this] { Image2Click(); };
    Layout->Image3->OnClick = [this] { Image3Click(); };
    Layout->Image4->OnClick = [this] { Image4Click(); };
    Layout->Image5->OnClick = [this] { Image5Click(); };
}

TForm2::~TForm2() = default;

// Only Easy starts with a clean score; Medium and Hard keep the points they were left with.
void TForm2::Image2Click() {
    Hide();
    Form3->Show();
    Form3->ClearBoard();
    Form3->ResetPoints();
}

void TForm2::Image3Click() {
    Hide();
    Form4->Show();
}

void TForm2::Image4Click() {
    Hide();
    Form5->Show();
}

void TForm2::Image5Click() {
    Hide();
    Form1->Show();
}

void TForm2::FormClose() {
    Form1->Show();
}
