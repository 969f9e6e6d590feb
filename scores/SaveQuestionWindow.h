#pragma once

#include "scores/ScoreWindows.h"

#include <memory>

class Ui_TSaveQuestionWindow;

// Asks, after a game window has been left, whether to save its score.
class TSaveQuestionWindow : public TSaveWindow {
    Q_OBJECT

public:
    TSaveQuestionWindow();
    ~TSaveQuestionWindow() override;

    void YesClicked();
    void NoClicked();

signals:
    void NameEntryWanted(const HandedPoints& points);
    // The player leaves the game without saving, the way the game window was left.
    void GameLeft(GameExit way);

private:
    std::unique_ptr<Ui_TSaveQuestionWindow> Layout;
};
