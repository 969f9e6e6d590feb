#pragma once

#include "toolkit/Form.h"

class TForm18 : public TForm {
    Q_OBJECT

public:
    TForm18();
};

extern TForm18* Form18;
