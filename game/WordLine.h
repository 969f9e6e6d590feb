#pragma once

#include "game/WordList.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <bit>
#include <cstdint>
#include <string_view>

// One line of a list read as a word.

// The letters in the order of the Polish alphabet: a word's code sorts as the word.
inline constexpr std::u16string_view AlphabetOrder = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// Six bits a letter, the first the highest: the codes of a list's words sort as its words.
inline constexpr int BitsPerLetter = 6;
static_assert(std::size(AlphabetOrder) <= (1u << BitsPerLetter));

// What a line comes to. Past LongestWord letters the code is lost, but then only the count of
// letters is wanted.
struct LineReading {
    enum class Kind { Skipped, Letters, NotAWord };
    Kind What = Kind::Letters;
    int Letters = 0;
    std::uint64_t Code = 0; // each letter's place in AlphabetOrder
    bool Capital = false;   // a letter written in upper case
};

// The quick reading of a whole line without its line end: most lines of a list are letters
// alone, each one character as precomposed text writes it, and then one table look-up a byte
// reads them. False for any other line, which needs the careful reading.
bool ReadLettersQuickly(QByteArrayView line, TextEncoding encoding, LineReading& reading);

// Lines of UTF-8 read a block at a time, one bit a byte, so that a line of letters costs a few
// operations on the bits whatever its length and letters.
inline constexpr qsizetype LineBlockSize = 64;
struct LineBlock {
    std::uint64_t Ends = 0;    // '\n'
    std::uint64_t Letters = 0; // a letter of ASCII, or the first byte of one of the Polish letters
    // What keeps a line from the quick reading: any byte but a letter's and a line end, where a
    // '\r' just before '\n' belongs to the line end.
    std::uint64_t Others = 0;
};

// The bits set, in a few operations: where the processor's baseline lacks an instruction for it,
// std::popcount calls a library function.
constexpr int CountBits(std::uint64_t bits) {
#ifdef __POPCNT__
    return std::popcount(bits);
#else
    bits -= (bits >> 1) & 0x5555555555555555;
    bits = (bits & 0x3333333333333333) + ((bits >> 2) & 0x3333333333333333);
    bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<int>((bits * 0x0101010101010101) >> 56);
#endif
}

// The block of LineBlockSize bytes at `at`; the byte after it is read too, and must be there.
// `letterGoesOn` tells whether the last byte of the block before began a letter, and is set for
// the next block: false at the start of a line.
LineBlock ReadLineBlock(const char* at, bool& letterGoesOn);

// The code and case of a line of UTF-8 that the blocks found to be letters alone, of a length
// that plays.
void CodeLetters(QByteArrayView line, LineReading& reading);

// The text of a line the quick reading took, cut as a left-out line shows.
QString QuickLineText(QByteArrayView line, TextEncoding encoding);

// The careful reading of a line, fed in pieces (a line may be longer than the memory a list may
// take): spaces around it trimmed, a comment skipped, and the letters found one at a time, each
// with the marks that follow it normalised on its own, so the time it takes follows the length
// of the line whatever the line holds.
class CarefulLine {
public:
    explicit CarefulLine(TextEncoding encoding);

    void Begin();
    // False when the bytes prove not to be UTF-8, while the list is taken as UTF-8.
    bool Feed(QByteArrayView piece);
    bool End();

    const LineReading& Reading() const { return Result; }
    // As written, without the spaces around it, cut between letters.
    QString Text() const;
    // NotAWord: the first character that is no letter, with its marks.
    const QString& Offending() const { return FirstOffending; }
    bool HeldNul() const { return Nul; }

private:
    void Character(char32_t character);
    void EndSegment();
    void AddLetter(int place, bool capital);
    void Offend(const QString& what);
    void Show(QStringView written);

    TextEncoding Encoding;
    QStringDecoder Utf8;
    LineReading Result;
    bool Started = false, Comment = false, Nul = false, Cut = false;
    qsizetype PendingSpaces = 0;
    QString Spaces;  // the first of those pending, as shown should a letter follow
    QString Segment; // a letter, or what stands for one, with the marks that follow it
    qsizetype SegmentLength = 0;
    QString Shown;
    QString FirstOffending;
};
