#pragma once

#include "toolkit/Form.h"
#include "ui_Wyniki.h"

#include <array>

// The three best entries of every difficulty side by side, read afresh at each activation.
class TForm9 : public TForm, private Ui_TForm9 {
    Q_OBJECT

public:
    TForm9();

    void FormActivate() override;
    void FormClose() override;
    void Image5Click();

private:
    // By difficulty column, then by place.
    using TColumns = std::array<std::array<TLabel*, 3>, 3>;
    TColumns NameLabels;
    TColumns ScoreLabels;
};

extern TForm9* Form9;
