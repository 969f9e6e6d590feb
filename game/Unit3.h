/*
 * Fixes the game window to Easy and declares its global pointer.
 */
#pragma once

#include "game/GameWindow.h"

class TForm3 : public TGameForm {
    Q_OBJECT

public:
    TForm3() : TGameForm(Difficulty::Easy) {}
};

extern TForm3* Form3;
