#pragma once

#include "scores/NameEntryForm.h"

class TForm15 : public TNameEntryForm {
    Q_OBJECT

public:
    TForm15();
};

extern TForm15* Form15;
