#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"
#include "ui_Zapisanie_wyniku.h"

// Takes the player's name and saves the handed-off score under it.
class TNameEntryForm : public TForm, private Ui_TNameEntryForm {
    Q_OBJECT

public:
    explicit TNameEntryForm(Difficulty difficulty);

    void Image1Click();
    void Image2Click();
    void FormActivate() override;

private:
    Difficulty GameDifficulty;
};
