#pragma once

#include <QByteArray>
#include <QString>

QString IntToStr(int value);

// Decimal text to integer; anything else, or a value outside 32 bits, raises EConvertError.
int StrToInt(const QString& text);

// The 8-bit code page the score files keep names in (Windows-1250). A character the code page
// lacks becomes "?", and so does a byte the code page leaves undefined.
QByteArray ToCodePage(const QString& text);
QString FromCodePage(const QByteArray& bytes);

// Whether this system converts Polish letters to and from the code page; checked once at
// start-up, since without it names would lose their letters without a word.
bool CodePageAvailable();
