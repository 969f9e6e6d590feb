/*
 * Gives medium games their own save-question class, adding only a constructor.
 */
#pragma once

#include "scores/SaveQuestionWindow.h"

class TForm14 : public TSaveQuestionForm {
    Q_OBJECT

public:
    TForm14();
};

extern TForm14* Form14;
