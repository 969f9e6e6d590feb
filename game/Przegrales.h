/*
 * Fixes the lost window to Easy and declares its global pointer.
 */
#pragma once

#include "game/LostWindow.h"

class TForm10 : public TLostForm {
    Q_OBJECT

public:
    TForm10() : TLostForm(Difficulty::Easy) {}
};

extern TForm10* Form10;
