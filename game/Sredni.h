#pragma once

#include "game/GameForm.h"

class TForm4 : public TGameForm {
    Q_OBJECT

public:
    TForm4();
};

extern TForm4* Form4;
