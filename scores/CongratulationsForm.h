#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"
#include "ui_Koniec.h"

// Shown beside the game window when its tenth level is done: takes a name and saves the score.
class TCongratulationsForm : public TForm, private Ui_TCongratulationsForm {
    Q_OBJECT

public:
    explicit TCongratulationsForm(Difficulty difficulty);

    void Image4Click();
    void FormActivate() override;

private:
    Difficulty GameDifficulty;
};
