#pragma once

#include "toolkit/Form.h"
#include "ui_Autorzy.h"

// The about window: the makers, their logo and the terms of use.
class TForm13 : public TForm, private Ui_TForm13 {
    Q_OBJECT

public:
    TForm13();

    void Image3Click();
    void FormClose() override;
};

extern TForm13* Form13;
