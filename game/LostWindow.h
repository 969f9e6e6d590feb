#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

struct GameTableRow;
class Ui_TLostWindow;

// Shown by the losing miss, which has already reset the game window; it only leads on.
class TLostWindow : public TForm {
    Q_OBJECT

public:
    explicit TLostWindow(Difficulty difficulty);
    ~TLostWindow() override;

    void TryAgainClicked();
    void MainMenuClicked();
    void SaveScoreClicked();
    void FormClose() override;

signals:
    void GameWanted();
    void MainMenuWanted();
    void NameEntryWanted();

private:
    const GameTableRow& Row;
    std::unique_ptr<Ui_TLostWindow> Layout;
};
