/*
 * Fixes the word-guessing window to Hard, leaving its behaviour to TWordGuessForm.
 */
#pragma once

#include "game/WordGuessDialog.h"

class TForm18 : public TWordGuessForm {
    Q_OBJECT

public:
    TForm18() : TWordGuessForm(Difficulty::Hard) {}
};

extern TForm18* Form18;
