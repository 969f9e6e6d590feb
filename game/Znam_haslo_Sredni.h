/*
 * Fixes the word-guessing window to Medium, leaving its behaviour to TWordGuessForm.
 */
#pragma once

#include "game/WordGuessDialog.h"

class TForm17 : public TWordGuessForm {
    Q_OBJECT

public:
    TForm17() : TWordGuessForm(Difficulty::Medium) {}
};

extern TForm17* Form17;
