#pragma once

#include "toolkit/Form.h"

#include <array>
#include <memory>

class TLabel;
class Ui_TForm9;

// The three best entries of every difficulty side by side, read afresh at each activation.
class TForm9 : public TForm {
    Q_OBJECT

public:
    TForm9();
    ~TForm9() override;

    void FormActivate() override;
    void FormClose() override;
    void Image5Click();

signals:
    void MainMenuWanted();

private:
    // By difficulty column, then by place.
    using TColumns = std::array<std::array<TLabel*, 3>, 3>;
    TColumns NameLabels;
    TColumns ScoreLabels;
    std::unique_ptr<Ui_TForm9> Layout;
};

extern TForm9* Form9;
