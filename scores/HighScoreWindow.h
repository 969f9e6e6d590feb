#pragma once

#include "toolkit/Form.h"

#include <array>
#include <memory>

class TLabel;
class Ui_THighScoreWindow;

// The high scores: the three best entries of every difficulty side by side, read afresh at each
// activation.
class THighScoreWindow : public TForm {
    Q_OBJECT

public:
    THighScoreWindow();
    ~THighScoreWindow() override;

    void FormActivate() override;
    void FormClose() override;
    void BackClicked();

signals:
    void MainMenuWanted();

private:
    // By difficulty column, then by place.
    using TColumns = std::array<std::array<TLabel*, 3>, 3>;
    TColumns NameLabels;
    TColumns ScoreLabels;
    std::unique_ptr<Ui_THighScoreWindow> Layout;
};
