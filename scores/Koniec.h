/*
 * Declares the Easy variant of the congratulations window and its shared pointer.
 */
#pragma once

#include "scores/CongratulationsWindow.h"

class TForm11 : public TCongratulationsForm {
    Q_OBJECT

public:
    TForm11();
};

extern TForm11* Form11;
