#pragma once

#include "toolkit/Form.h"

class TForm9 : public TForm {
    Q_OBJECT

public:
    TForm9();
};

extern TForm9* Form9;
