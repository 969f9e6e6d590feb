#pragma once

#include "toolkit/Form.h"

class TForm20 : public TForm {
    Q_OBJECT

public:
    TForm20();
};

extern TForm20* Form20;
