#pragma once

#include "game/WordList.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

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
