/*
 * Fixes the game window to Hard and declares its global pointer.
 */
#pragma once

#include "game/GameWindow.h"

class TForm5 : public TGameForm {
    Q_OBJECT

public:
    TForm5() : TGameForm(Difficulty::Hard) {}
};

extern TForm5* Form5;
