/*
 * Gives easy games their own save-question class, adding only a constructor.
 */
#pragma once

#include "scores/SaveQuestionWindow.h"

class TForm7 : public TSaveQuestionForm {
    Q_OBJECT

public:
    TForm7();
};

extern TForm7* Form7;
