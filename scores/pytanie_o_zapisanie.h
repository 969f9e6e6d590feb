#pragma once

#include "toolkit/Form.h"

class TForm7 : public TForm {
    Q_OBJECT

public:
    TForm7();
};

extern TForm7* Form7;
