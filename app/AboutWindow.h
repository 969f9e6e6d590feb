#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TForm13;

// The about window: the makers, their logo and the terms of use.
class TForm13 : public TForm {
    Q_OBJECT

public:
    TForm13();
    ~TForm13() override;

    void Image3Click();
    void FormClose() override;

private:
    std::unique_ptr<Ui_TForm13> Layout;
};

extern TForm13* Form13;
