#pragma once

#include "common/Difficulty.h"
#include "scores/SaveWindow.h"

#include <memory>

struct GameTableRow;
class Ui_TLostWindow;

// Shown by the losing miss, which has already reset the game window; it leads on, and offers to
// save the lost game's points.
class TLostWindow : public TSaveWindow {
    Q_OBJECT

public:
    TLostWindow(Difficulty difficulty, SaveLedger& saves);
    ~TLostWindow() override;

    void TryAgainClicked();
    void MainMenuClicked();
    void SaveScoreClicked();
    void FormClose() override;

signals:
    void GameWanted();
    void MainMenuWanted();
    void NameEntryWanted(const PointsOffer& offer);

private:
    const GameTableRow& Row;
    std::unique_ptr<Ui_TLostWindow> Layout;
};
