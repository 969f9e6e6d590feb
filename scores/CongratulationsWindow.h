#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TCongratulationsWindow;

// Shown beside the game window when its tenth level is done: takes a name and saves the score.
class TCongratulationsWindow : public TForm {
    Q_OBJECT

public:
    explicit TCongratulationsWindow(Difficulty difficulty);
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
