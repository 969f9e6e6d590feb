#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"
#include "ui_Przegrales.h"

struct GameTableRow;
struct WindowFamily;

// Shown by the losing miss, which has already reset the game window; it only leads on.
class TLostForm : public TForm, private Ui_TLostForm {
    Q_OBJECT

public:
    explicit TLostForm(Difficulty difficulty);

    void Image2Click();
    void Image3Click();
    void Image4Click();
    void FormClose() override;

private:
    const GameTableRow& Row;
    const WindowFamily& Family;
};
