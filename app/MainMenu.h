#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TMainMenu;

// The main menu and the program's main window: closing it ends the program.
class TMainMenu : public TForm {
    Q_OBJECT

public:
    TMainMenu();
    ~TMainMenu() override;

    void NewGameClicked();
    void HighScoresClicked();
    void AboutClicked();
    void ExitClicked();

signals:
    void DifficultyChoiceWanted();
    void HighScoresWanted();
    // The about window stands above the menu, which stays.
    void AboutWanted();

private:
    std::unique_ptr<Ui_TMainMenu> Layout;
};
