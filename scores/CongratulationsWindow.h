#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TCongratulationsForm;

// Shown beside the game window when its tenth level is done: takes a name and saves the score.
class TCongratulationsForm : public TForm {
    Q_OBJECT

public:
    explicit TCongratulationsForm(Difficulty difficulty);
    ~TCongratulationsForm() override;

    void Image4Click();
    void FormActivate() override;

signals:
    // The score is saved: the game is over and the player goes to the main menu.
    void GameFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TCongratulationsForm> Layout;
};
