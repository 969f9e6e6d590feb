#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class TGameWindow;
struct GameTableRow;
class Ui_TWordGuessDialog;

// The whole-word guess beside a game window: it keeps no game state and judges the word that
// is current when OK is clicked.
class TWordGuessDialog : public TForm {
    Q_OBJECT

public:
    explicit TWordGuessDialog(Difficulty difficulty);
    ~TWordGuessDialog() override;

    // The game window whose word the dialog judges, and above which it stands.
    void SetGame(TGameWindow* game);

    void FormActivate() override;
    void KnowTheWordClicked();
    void BackClicked();

private:
    const GameTableRow& Row;
    TGameWindow* Game = nullptr;
    std::unique_ptr<Ui_TWordGuessDialog> Layout;
};
