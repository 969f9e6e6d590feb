/*
 * Fixes the lost window to Hard and declares its global pointer.
 */
#pragma once

#include "game/LostWindow.h"

class TForm21 : public TLostForm {
    Q_OBJECT

public:
    TForm21() : TLostForm(Difficulty::Hard) {}
};

extern TForm21* Form21;
