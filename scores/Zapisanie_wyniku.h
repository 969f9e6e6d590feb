/*
 * Gives easy games their own name-entry class, adding only a constructor.
 */
#pragma once

#include "scores/NameEntryWindow.h"

class TForm8 : public TNameEntryForm {
    Q_OBJECT

public:
    TForm8();
};

extern TForm8* Form8;
