#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TDifficultyWindow;

// The difficulty window: the player picks the game window of a difficulty.
class TDifficultyWindow : public TForm {
    Q_OBJECT

public:
    TDifficultyWindow();
    ~TDifficultyWindow() override;

    void EasyClicked();
    void MediumClicked();
    void HardClicked();
    void BackClicked();
    void FormClose() override;

signals:
    void GameWanted(Difficulty difficulty);
    void MainMenuWanted();

private:
    void Choose(Difficulty difficulty);

    std::unique_ptr<Ui_TDifficultyWindow> Layout;
};
