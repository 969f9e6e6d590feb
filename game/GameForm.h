#pragma once

#include "toolkit/Form.h"

class TGameForm : public TForm {
    Q_OBJECT

public:
    void ClearBoard() {}
    void ResetPoints() {}
};
