#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

struct GameTableRow;
class Ui_TLostForm;

// Shown by the losing miss, which has already reset the game window; it only leads on.
class TLostForm : public TForm {
    Q_OBJECT

public:
    explicit TLostForm(Difficulty difficulty);
    ~TLostForm() override;

    void Image2Click();
    void Image3Click();
    void Image4Click();
    void FormClose() override;

signals:
    void GameWanted();
    void MainMenuWanted();
    void NameEntryWanted();

private:
    const GameTableRow& Row;
    std::unique_ptr<Ui_TLostForm> Layout;
};
