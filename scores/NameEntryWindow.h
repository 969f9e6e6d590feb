#pragma once

#include "scores/ScoreWindows.h"

#include <memory>

class Ui_TNameEntryWindow;

// Takes the player's name and saves the game's handed-off score under it.
class TNameEntryWindow : public TSaveWindow {
    Q_OBJECT

public:
    TNameEntryWindow();
    ~TNameEntryWindow() override;

    void OkClicked();
    void CancelClicked();
    void FormActivate() override;

signals:
    // The game's points are stored; the game's other offers to save them go.
    void Saved();
    // Saved or not, the player leaves the game the way its window was left.
    void GameLeft(GameExit way);

private:
    std::unique_ptr<Ui_TNameEntryWindow> Layout;
};
