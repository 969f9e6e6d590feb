#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TSaveQuestionForm;

// Asks, after a game window has been left, whether to save its score.
class TSaveQuestionForm : public TForm {
    Q_OBJECT

public:
    explicit TSaveQuestionForm(Difficulty difficulty);
    ~TSaveQuestionForm() override;

    void Image1Click();
    void Image2Click();

signals:
    void NameEntryWanted();
    // The player leaves the game without saving, the way the game window was last left.
    void GameLeft();

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TSaveQuestionForm> Layout;
};
