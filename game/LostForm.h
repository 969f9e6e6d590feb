#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <memory>

struct GameTableRow;
struct WindowFamily;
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

private:
    const GameTableRow& Row;
    const WindowFamily& Family;
    std::unique_ptr<Ui_TLostForm> Layout;
};
