#pragma once

#include "toolkit/Form.h"
#include "ui_Quellow.h"

// The main menu and the program's main window: closing it ends the program.
class TForm1 : public TForm, private Ui_TForm1 {
    Q_OBJECT

public:
    TForm1();

    void Image2Click();
    void Image6Click();
    void Image4Click();
    void Image5Click();
};

extern TForm1* Form1;
