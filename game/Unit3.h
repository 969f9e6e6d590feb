#pragma once

#include "game/GameForm.h"

class TForm3 : public TGameForm {
    Q_OBJECT

public:
    TForm3() : TGameForm(Difficulty::Easy) {}
};

extern TForm3* Form3;
