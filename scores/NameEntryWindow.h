#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TNameEntryForm;

// Takes the player's name and saves the handed-off score under it.
class TNameEntryForm : public TForm {
    Q_OBJECT

public:
    explicit TNameEntryForm(Difficulty difficulty);
    ~TNameEntryForm() override;

    void Image1Click();
    void Image2Click();
    void FormActivate() override;

signals:
    // Saved or not, the player leaves the game the way its window was last left.
    void GameLeft();

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TNameEntryForm> Layout;
};
