#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

class TGameForm;
struct GameTableRow;
class Ui_TWordGuessForm;

// The whole-word guess beside a game window: it keeps no game state and judges the word that
// is current when OK is clicked.
class TWordGuessForm : public TForm {
    Q_OBJECT

public:
    explicit TWordGuessForm(Difficulty difficulty);
    ~TWordGuessForm() override;

    // The game window whose word the dialog judges, and above which it stands.
    void SetGame(TGameForm* game);

    void FormActivate() override;
    void Image1Click();
    void Image2Click();

private:
    const GameTableRow& Row;
    TGameForm* Game = nullptr;
    std::unique_ptr<Ui_TWordGuessForm> Layout;
};
