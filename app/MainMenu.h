#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TForm1;

// The main menu and the program's main window: closing it ends the program.
class TForm1 : public TForm {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    void Image2Click();
    void Image6Click();
    void Image4Click();
    void Image5Click();

private:
    std::unique_ptr<Ui_TForm1> Layout;
};

extern TForm1* Form1;
