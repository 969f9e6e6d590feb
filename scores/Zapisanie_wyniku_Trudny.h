/*
 * Gives hard games their own name-entry class, adding only a constructor.
 */
#pragma once

#include "scores/NameEntryWindow.h"

class TForm20 : public TNameEntryForm {
    Q_OBJECT

public:
    TForm20();
};

extern TForm20* Form20;
