#pragma once

#include "toolkit/Form.h"

class TForm21 : public TForm {
    Q_OBJECT

public:
    TForm21();
};

extern TForm21* Form21;
