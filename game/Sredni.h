/*
 * Fixes the game window to Medium and declares its global pointer.
 */
#pragma once

#include "game/GameWindow.h"

class TForm4 : public TGameForm {
    Q_OBJECT

public:
    TForm4() : TGameForm(Difficulty::Medium) {}
};

extern TForm4* Form4;
