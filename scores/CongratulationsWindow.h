#pragma once

#include "common/Difficulty.h"
#include "scores/SaveWindow.h"

#include <memory>

class Ui_TCongratulationsWindow;

// Shown beside the game window when its tenth level is done: takes a name and saves the score.
class TCongratulationsWindow : public TSaveWindow {
    Q_OBJECT

public:
    TCongratulationsWindow(Difficulty difficulty, SaveLedger& saves);
    ~TCongratulationsWindow() override;

    void OkClicked();
    void FormActivate() override;

signals:
    // The score is saved: the game is over and the player goes to the main menu.
    void GameFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TCongratulationsWindow> Layout;
};
