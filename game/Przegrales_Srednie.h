/*
 * Fixes the lost window to Medium and declares its global pointer.
 */
#pragma once

#include "game/LostWindow.h"

class TForm16 : public TLostForm {
    Q_OBJECT

public:
    TForm16() : TLostForm(Difficulty::Medium) {}
};

extern TForm16* Form16;
