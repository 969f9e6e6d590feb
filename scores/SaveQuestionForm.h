#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"
#include "ui_pytanie_o_zapisanie.h"

// Asks, after a game window has been left, whether to save its score.
class TSaveQuestionForm : public TForm, private Ui_TSaveQuestionForm {
    Q_OBJECT

public:
    explicit TSaveQuestionForm(Difficulty difficulty);

    void Image1Click();
    void Image2Click();

private:
    Difficulty GameDifficulty;
};
