#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"
#include "ui_Znam_haslo.h"

struct GameTableRow;
struct WindowFamily;

// The whole-word guess beside a game window: it keeps no game state and judges the word that
// is current when OK is clicked.
class TWordGuessForm : public TForm, private Ui_TWordGuessForm {
    Q_OBJECT

public:
    explicit TWordGuessForm(Difficulty difficulty);

    void FormActivate() override;
    void Image1Click();
    void Image2Click();

private:
    const GameTableRow& Row;
    const WindowFamily& Family;
};
