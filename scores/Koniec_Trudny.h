/*
 * Declares the Hard variant of the congratulations window and its shared pointer.
 */
#pragma once

#include "scores/CongratulationsWindow.h"

class TForm22 : public TCongratulationsForm {
    Q_OBJECT

public:
    TForm22();
};

extern TForm22* Form22;
