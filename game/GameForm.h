#pragma once

#include "toolkit/Form.h"

// Placeholder until the game windows are built: the fields and operations other windows use.
class TGameForm : public TForm {
    Q_OBJECT

public:
    bool ExitToDifficulty = false;
    int Points = 0;
    void ClearBoard() {}
    void ResetPoints() {}
};
