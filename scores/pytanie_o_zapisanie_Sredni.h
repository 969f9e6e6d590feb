#pragma once

#include "toolkit/Form.h"

class TForm14 : public TForm {
    Q_OBJECT

public:
    TForm14();
};

extern TForm14* Form14;
