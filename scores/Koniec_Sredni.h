/*
 * Declares the Medium variant of the congratulations window and its shared pointer.
 */
#pragma once

#include "scores/CongratulationsWindow.h"

class TForm12 : public TCongratulationsForm {
    Q_OBJECT

public:
    TForm12();
};

extern TForm12* Form12;
