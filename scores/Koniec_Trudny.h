#pragma once

#include "toolkit/Form.h"

class TForm22 : public TForm {
    Q_OBJECT

public:
    TForm22();
};

extern TForm22* Form22;
