#pragma once

#include "game/WordList.h"

#include <QByteArrayView>

#include <array>
#include <cstdint>

// How a list's bytes are taken as text, decided once for the whole list.

// An encoding the list's first bytes name: a UTF-8 or UTF-16 byte-order mark, and its bytes.
struct ByteOrderMark {
    TextEncoding Encoding = TextEncoding::Utf8;
    int Size = 0; // 0: no mark
};
ByteOrderMark MarkAtStart(QByteArrayView start);

// Tells the two 8-bit code pages apart by the bytes of a text that is not UTF-8. Of the Polish
// letters they differ only in Ą Ś Ź ą ś ź, and each of those bytes is a symbol, another language's
// letter or a control character in the other code page; so the page in which more of them are
// Polish letters is the page the text was written in. Windows-1250 when nothing tells, as the
// score files are, which then reads the same.
class CodePageVote {
public:
    void Count(QByteArrayView bytes);
    TextEncoding Winner() const;

private:
    std::array<std::int64_t, 256> Bytes{};
};

bool IsCodePage(TextEncoding encoding);

// Each byte's character in an 8-bit encoding.
const std::array<char16_t, 256>& CharactersOf(TextEncoding codePage);
