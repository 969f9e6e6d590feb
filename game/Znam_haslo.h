#pragma once

#include "game/WordGuessForm.h"

class TForm6 : public TWordGuessForm {
    Q_OBJECT

public:
    TForm6() : TWordGuessForm(Difficulty::Easy) {}
};

extern TForm6* Form6;
