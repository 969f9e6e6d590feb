#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TForm2;

// The difficulty window: opens the game window of the chosen difficulty.
class TForm2 : public TForm {
    Q_OBJECT

public:
    TForm2();
    ~TForm2() override;

    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();
    void FormClose() override;

private:
    std::unique_ptr<Ui_TForm2> Layout;
};

extern TForm2* Form2;
