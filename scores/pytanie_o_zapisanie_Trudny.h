#pragma once

#include "toolkit/Form.h"

class TForm19 : public TForm {
    Q_OBJECT

public:
    TForm19();
};

extern TForm19* Form19;
