#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class Ui_TNameEntryWindow;

// Takes the player's name and saves the handed-off score under it.
class TNameEntryWindow : public TForm {
    Q_OBJECT

public:
    explicit TNameEntryWindow(Difficulty difficulty);
    ~TNameEntryWindow() override;

    void OkClicked();
    void CancelClicked();
    void FormActivate() override;

signals:
    // Saved or not, the player leaves the game the way its window was last left.
    void GameLeft();

private:
    Difficulty GameDifficulty;
    std::unique_ptr<Ui_TNameEntryWindow> Layout;
};
