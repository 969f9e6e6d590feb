/*
 * Gives hard games their own save-question class, adding only a constructor.
 */
#pragma once

#include "scores/SaveQuestionWindow.h"

class TForm19 : public TSaveQuestionForm {
    Q_OBJECT

public:
    TForm19();
};

extern TForm19* Form19;
