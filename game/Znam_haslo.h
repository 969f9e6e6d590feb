/*
 * Fixes the word-guessing window to Easy, leaving its behaviour to TWordGuessForm.
 */
#pragma once

#include "game/WordGuessDialog.h"

class TForm6 : public TWordGuessForm {
    Q_OBJECT

public:
    TForm6() : TWordGuessForm(Difficulty::Easy) {}
};

extern TForm6* Form6;
