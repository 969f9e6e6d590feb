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

    // Shows the window for the lost game's points, with the word the loss gives away; an empty
    // word gives none, and the window is as designed.
    void OfferLoss(const PointsOffer& offer, const QString& missedWord);

    void TryAgainClicked();
    void MainMenuClicked();
    void SaveScoreClicked();
    void FormClose() override;

signals:
    void GameWanted();
    void MainMenuWanted();
    void NameEntryWanted(const PointsOffer& offer);

private:
    void ShowMissedWord(const QString& word);

    const GameTableRow& Row;
    int ButtonsTop = 0; // where the layout puts the buttons
    std::unique_ptr<Ui_TLostWindow> Layout;
};
