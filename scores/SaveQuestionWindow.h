#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TSaveQuestionWindow;

// Asks, after a game window has been left, whether to save its score.
class TSaveQuestionWindow : public TForm {
    Q_OBJECT

public:
    TSaveQuestionWindow();
    ~TSaveQuestionWindow() override;

    void YesClicked();
    void NoClicked();

signals:
    void NameEntryWanted();
    // The player leaves the game without saving, the way the game window was last left.
    void GameLeft();

private:
    std::unique_ptr<Ui_TSaveQuestionWindow> Layout;
};
