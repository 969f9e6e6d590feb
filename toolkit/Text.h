#pragma once

#include <QByteArray>
#include <QString>

#include <array>

QString IntToStr(int value);

// Decimal text to integer; anything else, or a value outside 32 bits, raises EConvertError.
int StrToInt(const QString& text);

// The 8-bit code page the score files keep names in (Windows-1250). A character the code page
// lacks becomes "?", and so does a byte the code page leaves undefined.
QByteArray ToCodePage(const QString& text);
QString FromCodePage(const QByteArray& bytes);

// The 8-bit code pages Polish text is found in: Windows-1250, and ISO-8859-2 of older Unix
// systems and their dictionaries.
enum class CodePageName { Windows1250, Iso8859_2 };

// Each byte's character in the code page, from the same converter; U+FFFD for a byte the code
// page leaves undefined or that the converter gives back as a C1 control character.
const std::array<char16_t, 256>& CodePageCharacters(CodePageName name);

// Whether this system converts Polish letters to and from the code page; checked once at
// start-up, since without it names would lose their letters without a word.
bool CodePageAvailable();
