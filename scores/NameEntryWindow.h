#pragma once

#include "scores/SaveWindow.h"

#include <memory>

class Ui_TNameEntryWindow;

// Takes the player's name and saves the game's handed-off score under it.
class TNameEntryWindow : public TSaveWindow {
    Q_OBJECT

public:
    explicit TNameEntryWindow(SaveLedger& saves);
    ~TNameEntryWindow() override;

    void OkClicked();
    void CancelClicked();
    void FormActivate() override;

signals:
    // Saved or not, the player leaves the offered game the way its window was left.
    void GameLeft(const PointsOffer& offer);

private:
    std::unique_ptr<Ui_TNameEntryWindow> Layout;
};
