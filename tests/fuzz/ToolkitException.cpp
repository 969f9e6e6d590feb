// The fuzz build leaves the window layer out; all the text conversions need of it is the
// constructor of the exception they raise.

#include "toolkit/Application.h"

Exception::Exception(QString message)
    : MessageText(std::move(message)), Utf8(MessageText.toStdString()) {}
