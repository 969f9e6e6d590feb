/*
 * Gives medium games their own name-entry class, adding only a constructor.
 */
#pragma once

#include "scores/NameEntryWindow.h"

class TForm15 : public TNameEntryForm {
    Q_OBJECT

public:
    TForm15();
};

extern TForm15* Form15;
