#pragma once

#include "common/Difficulty.h"
#include "scores/ScoreWindows.h"

#include <memory>

class Ui_TCongratulationsWindow;

// Shown beside the game window when its tenth level is done: takes a name and saves the score.
class TCongratulationsWindow : public TSaveWindow {
    Q_OBJECT

public:
    explicit TCongratulationsWindow(Difficulty difficulty);
    ~TCongratulationsWindow() override;

    void OkClicked();
    void FormActivate() override;

signals:
    // The game's points are stored; the game's other offers to save them go.
    void Saved();
    // The score is saved: the game is over and the player goes to the main menu.
    void GameFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TCongratulationsWindow> Layout;
};
