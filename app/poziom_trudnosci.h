#pragma once

#include "toolkit/Form.h"
#include "ui_poziom_trudnosci.h"

// The difficulty window: opens the game window of the chosen difficulty.
class TForm2 : public TForm, private Ui_TForm2 {
    Q_OBJECT

public:
    TForm2();

    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void FormClose() override;
};

extern TForm2* Form2;
