#pragma once

#include "toolkit/Form.h"

#include <memory>

class Ui_TAboutWindow;

// The about window: the makers, their logo and the terms of use.
class TAboutWindow : public TForm {
    Q_OBJECT

public:
    TAboutWindow();
    ~TAboutWindow() override;

    void CloseClicked();
    void FormClose() override;

signals:
    void MainMenuWanted();

private:
    std::unique_ptr<Ui_TAboutWindow> Layout;
};
