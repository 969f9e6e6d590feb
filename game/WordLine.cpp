#include "game/WordLine.h"

#include "game/Letters.h"
#include "game/WordEncoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Enough of a left-out line to know it by; a line of a file that is no list may be very long.
constexpr qsizetype ShownLength = 40;

// Every letter, in either case, is a character below this.
constexpr char16_t PastTheLetters = 0x180;

// A character's place in AlphabetOrder plus one, 0 for a character that is no letter.
constexpr auto PlaceByCharacter = [] {
    std::array<std::uint8_t, PastTheLetters> places{};
    for (char16_t character = 0; character < PastTheLetters; ++character)
        if (const char code = LetterCode(character, Alphabet::Polish))
            places[character] =
                static_cast<std::uint8_t>(AlphabetOrder.find(LetterCharacter(code)) + 1);
    return places;
}();

constexpr bool EveryLetterPlaced() {
    int placed = 0;
    for (std::uint8_t place : PlaceByCharacter)
        placed += place != 0;
    return placed == 2 * static_cast<int>(std::size(AlphabetOrder));
}
static_assert(EveryLetterPlaced(), "each letter of either case lies below PastTheLetters");

int PlaceOf(char32_t character) {
    return character < PastTheLetters ? PlaceByCharacter[character] : 0;
}

// A letter is a capital when it is its own upper case.
constexpr auto CapitalByCharacter = [] {
    std::array<bool, PastTheLetters> capitals{};
    for (char16_t character = 0; character < PastTheLetters; ++character)
        capitals[character] = PlaceByCharacter[character] != 0 &&
                              LetterCharacter(LetterCode(character, Alphabet::Polish)) == character;
    return capitals;
}();

bool IsCapital(char32_t character) {
    return character < PastTheLetters && CapitalByCharacter[character];
}

// What a byte adds to a word: a letter (Letter set, its place less one below), nothing (the
// first byte of a two-byte letter in UTF-8), or the end of the quick reading (NoLetter).
constexpr std::uint8_t Letter = 0x80, NoLetter = 0x40;
static_assert(std::size(AlphabetOrder) <= NoLetter);

// In UTF-8, by the byte before it and the byte itself: a look-up a byte and no branch, however
// the letters are mixed. Every letter past ASCII is two bytes, the first of them one of these.
constexpr unsigned FirstLead = 0xC3, LastLead = 0xC5;
// By row: after any byte but a lead, then after each lead.
constexpr auto StepAfter = [] {
    std::array<std::array<std::uint8_t, 0x100>, LastLead - FirstLead + 2> steps{};
    for (unsigned row = 0; row < steps.size(); ++row)
        for (unsigned byte = 0; byte < 0x100; ++byte) {
            const unsigned lead = row == 0 ? 0 : FirstLead + row - 1;
            int place = 0;
            if (byte < 0x80 && lead == 0)
                place = PlaceByCharacter[byte];
            else if ((byte & 0xC0) == 0x80 && lead != 0)
                place = PlaceByCharacter[(lead & 0x1F) << 6 | (byte & 0x3F)];
            if (place != 0)
                steps[row][byte] = static_cast<std::uint8_t>(Letter | (place - 1));
            else if (byte >= FirstLead && byte <= LastLead && lead == 0)
                steps[row][byte] = 0;
            else
                steps[row][byte] = NoLetter;
        }
    for (unsigned character = 0x80; character < PastTheLetters; ++character)
        if (PlaceByCharacter[character] != 0 &&
            ((0xC0 | character >> 6) < FirstLead || (0xC0 | character >> 6) > LastLead))
            throw "a letter whose first byte in UTF-8 is not among the leads";
    return steps;
}();

// The same by the two bytes together, one look-up a byte.
constexpr auto StepByPair = [] {
    std::array<std::uint8_t, 0x10000> steps{};
    for (unsigned before = 0; before < 0x100; ++before) {
        const auto& row =
            StepAfter[before >= FirstLead && before <= LastLead ? before - FirstLead + 1 : 0];
        std::copy(row.begin(), row.end(), steps.begin() + before * 0x100);
    }
    return steps;
}();

// The bytes of ASCII that are letters, as the blocks of lines test them all at once.
constexpr bool IsAsciiLetter(unsigned byte) {
    return (byte | 0x20) - 'a' < 26;
}
constexpr bool AsciiLettersAsPlaced() {
    for (unsigned byte = 0; byte < 0x80; ++byte)
        if (IsAsciiLetter(byte) != (PlaceByCharacter[byte] != 0))
            return false;
    return true;
}
static_assert(AsciiLettersAsPlaced());

// Sixteen bytes as GCC's vector extensions hold them, the same on every architecture.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// A bit a byte, the first byte the lowest, for the bytes a comparison of Bytes16 found.
template <typename Found> std::uint64_t BitsOf(Found found) {
    static_assert(sizeof(Found) == 16);
#ifdef __SSE2__
    return static_cast<std::uint16_t>(_mm_movemask_epi8(std::bit_cast<__m128i>(found)));
#else
    std::uint64_t bits = 0;
    for (int byte = 0; byte < 16; ++byte)
        bits |= static_cast<std::uint64_t>(found[byte] != 0) << byte;
    return bits;
#endif
}

// Whether a lead and the byte after it make one of the Polish letters, for two bytes or for
// sixteen pairs at once: as the pair table tells, without a look-up a lead.
constexpr unsigned char Wrapped(int byte) {
    return static_cast<unsigned char>(byte);
}
constexpr Bytes16 Wrapped(Bytes16 bytes) {
    return bytes;
}
template <typename Byte> constexpr auto IsPolishLetter(Byte lead, Byte next) {
    return ((lead == 0xC3) & ((next | 0x20) == 0xB3)) |                              // Óó
           ((lead == 0xC4) & (((next & 0xFC) == 0x84) | ((next & 0xFE) == 0x98))) |  // ĄąĆćĘę
           ((lead == 0xC5) & ((Wrapped(next - 0x81) < 4) | ((next & 0xFE) == 0x9A) | // ŁłŃńŚś
                              (Wrapped(next - 0xB9) < 4)));                          // ŹźŻż
}
constexpr bool PolishLettersAsInTheTable() {
    for (unsigned lead = 0; lead < 0x100; ++lead)
        for (unsigned next = 0; next < 0x100; ++next)
            if ((IsPolishLetter<unsigned char>(static_cast<unsigned char>(lead),
                                               static_cast<unsigned char>(next)) != 0) !=
                (lead >= FirstLead && lead <= LastLead &&
                 (StepByPair[lead << 8 | next] & Letter) != 0))
                return false;
    return true;
}
static_assert(PolishLettersAsInTheTable());

// In an 8-bit code page, by the byte: a letter's place less one with Letter, and Capital.
constexpr std::uint8_t Capital = 0x40;
struct CodePageLetters {
    std::array<std::uint8_t, 256> Steps{};

    explicit CodePageLetters(TextEncoding codePage) {
        const std::array<char16_t, 256>& characters = CharactersOf(codePage);
        for (int byte = 0; byte < 256; ++byte)
            if (const int place = PlaceOf(characters[byte]))
                Steps[byte] = static_cast<std::uint8_t>(
                    Letter | (IsCapital(characters[byte]) ? Capital : 0) | (place - 1));
    }
};

const CodePageLetters& LettersOf(TextEncoding codePage) {
    static const CodePageLetters windows1250(TextEncoding::Windows1250);
    static const CodePageLetters iso8859_2(TextEncoding::Iso8859_2);
    return codePage == TextEncoding::Iso8859_2 ? iso8859_2 : windows1250;
}

// Letters of UTF-8 as the quick reading took them.
bool HasCapitalInUtf8(QByteArrayView letters) {
    for (qsizetype at = 0; at < letters.size(); ++at) {
        const auto byte = static_cast<unsigned char>(letters[at]);
        if (byte < 0x80) {
            if (IsCapital(byte))
                return true;
        } else if (at + 1 < letters.size()) {
            const auto next = static_cast<unsigned char>(letters[++at]);
            if (IsCapital((byte & 0x1Fu) << 6 | (next & 0x3Fu)))
                return true;
        }
    }
    return false;
}

// Spaces around a word do not matter, nor no-break spaces (a word copied from a web page).
bool IsTrimmed(char32_t character) {
    return character == ' ' || character == '\t' || character == '\r' || character == '\v' ||
           character == '\f' || character == 0xA0 || character == 0x2007 || character == 0x202F;
}

// Where a letter may begin: no normalisation joins a character below U+0300 (the letters, and
// every other character of ASCII and the Latin blocks) with what stands before it, nor the
// Kelvin sign, which normalises to K.
bool StartsASegment(char32_t character) {
    return character < 0x300 || character == 0x212A;
}

// The character at `at`, which then steps past it.
char32_t CharacterAt(QStringView text, qsizetype& at) {
    const QChar first = text[at++];
    if (first.isHighSurrogate() && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[at++]);
    return first.unicode();
}

// A letter that normalisation may make of several characters is made of two at most, a base and
// a mark; past a few, a segment is surely no letter and only what is shown of it is kept.
constexpr qsizetype SegmentKept = 8;

} // namespace

bool ReadLettersQuickly(QByteArrayView line, TextEncoding encoding, LineReading& reading) {
    if (line.endsWith('\r'))
        line.chop(1);
    const auto* const begin = reinterpret_cast<const unsigned char*>(line.data());
    const auto* const end = begin + line.size();
    // Most lines of a dictionary have a length no difficulty plays: they are only checked and
    // counted, and only a word of a playable length has its letters' code made.
    if (IsCodePage(encoding)) {
        const std::array<std::uint8_t, 256>& steps = LettersOf(encoding).Steps;
        unsigned all = Letter;
        for (const unsigned char* at = begin; at < end; ++at)
            all &= steps[*at];
        reading = {LineReading::Kind::Letters, static_cast<int>(line.size()), 0, false};
        if (all == 0)
            return false;
        if (reading.Letters >= ShortestWord && reading.Letters <= LongestWord)
            for (const unsigned char* at = begin; at < end; ++at) {
                reading.Code = reading.Code << BitsPerLetter | (steps[*at] & (Capital - 1));
                reading.Capital = reading.Capital || (steps[*at] & Capital) != 0;
            }
        return true;
    }
    unsigned before = 0, steps = 0;
    int letters = 0;
    for (const unsigned char* at = begin; at < end; before = *at++) {
        const unsigned step = StepByPair[before << 8 | *at];
        steps |= step;
        letters += static_cast<int>(step >> 7);
    }
    // A word ends with a whole letter: what may follow a letter may not follow a lead.
    steps |= StepByPair[before << 8 | FirstLead];
    if ((steps & NoLetter) != 0)
        return false;
    reading = {LineReading::Kind::Letters, letters, 0, false};
    if (letters >= ShortestWord && letters <= LongestWord)
        CodeLetters(line, reading);
    return true;
}

void CodeLetters(QByteArrayView line, LineReading& reading) {
    if (line.endsWith('\r'))
        line.chop(1);
    unsigned before = 0;
    for (const char byte : line) {
        const unsigned step = StepByPair[before << 8 | static_cast<unsigned char>(byte)];
        if ((step & Letter) != 0)
            reading.Code = reading.Code << BitsPerLetter | (step & (Letter - 1));
        before = static_cast<unsigned char>(byte);
    }
    reading.Capital = HasCapitalInUtf8(line);
}

LineBlock ReadLineBlock(const char* at, bool& letterGoesOn) {
    static_assert(LineBlockSize == 4 * sizeof(Bytes16));
    std::uint64_t ends = 0, returns = 0, ascii = 0, letterLeads = 0;
    for (int part = 0; part < 4; ++part) {
        Bytes16 bytes, next;
        std::memcpy(&bytes, at + part * sizeof(Bytes16), sizeof(Bytes16));
        std::memcpy(&next, at + part * sizeof(Bytes16) + 1, sizeof(Bytes16));
        const int shift = part * static_cast<int>(sizeof(Bytes16));
        ends |= BitsOf(bytes == '\n') << shift;
        returns |= BitsOf(bytes == '\r') << shift;
        ascii |= BitsOf((bytes | 0x20) - 'a' < 26) << shift;
        // A Polish letter is known by its lead and the byte after it, which then belongs to it.
        letterLeads |= BitsOf(IsPolishLetter(bytes, next)) << shift;
    }
    const std::uint64_t seconds = letterLeads << 1 | static_cast<std::uint64_t>(letterGoesOn);
    letterGoesOn = (letterLeads >> (LineBlockSize - 1)) != 0;
    const std::uint64_t windowsEnds =
        returns &
        (ends >> 1 | static_cast<std::uint64_t>(at[LineBlockSize] == '\n') << (LineBlockSize - 1));
    LineBlock block;
    block.Ends = ends;
    block.Letters = ascii | letterLeads;
    block.Others = ~(block.Letters | seconds | ends | windowsEnds);
    return block;
}

QString QuickLineText(QByteArrayView line, TextEncoding encoding) {
    if (line.endsWith('\r'))
        line.chop(1);
    // Letters alone: at most two bytes each and one UTF-16 unit each, so a cut anywhere in the
    // text falls between two letters.
    const QByteArrayView start = line.first(std::min(line.size(), 2 * ShownLength + 2));
    QString text;
    if (IsCodePage(encoding)) {
        const std::array<char16_t, 256>& characters = CharactersOf(encoding);
        for (char byte : start)
            text += QChar(characters[static_cast<unsigned char>(byte)]);
    } else {
        text = QString::fromUtf8(start);
    }
    if (start.size() == line.size() && text.size() <= ShownLength)
        return text;
    return text.first(ShownLength) + QStringLiteral("…");
}

CarefulLine::CarefulLine(TextEncoding encoding)
    : Encoding(encoding), Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom) {}

void CarefulLine::Begin() {
    Utf8.resetState();
    Result = {};
    Started = Comment = Nul = Cut = false;
    PendingSpaces = 0;
    Spaces.clear();
    Segment.clear();
    SegmentLength = 0;
    Shown.clear();
    FirstOffending.clear();
}

bool CarefulLine::Feed(QByteArrayView piece) {
    if (IsCodePage(Encoding)) {
        const std::array<char16_t, 256>& characters = CharactersOf(Encoding);
        for (char byte : piece)
            Character(characters[static_cast<unsigned char>(byte)]);
        return true;
    }
    const QString text = Utf8(piece);
    if (Utf8.hasError())
        return false;
    for (qsizetype at = 0; at < text.size();)
        Character(CharacterAt(text, at));
    return true;
}

bool CarefulLine::End() {
    // A line end after the line: a character cut short at the end of the line is no UTF-8.
    if (!IsCodePage(Encoding)) {
        const QString rest = Utf8(QByteArrayView("\n", 1));
        if (Utf8.hasError())
            return false;
    }
    EndSegment();
    if (!Started || Comment)
        Result.What = LineReading::Kind::Skipped;
    else if (!FirstOffending.isEmpty())
        Result.What = LineReading::Kind::NotAWord;
    return true;
}

QString CarefulLine::Text() const {
    const QString text = Shown.normalized(QString::NormalizationForm_C);
    return Cut ? text + QStringLiteral("…") : text;
}

void CarefulLine::Character(char32_t character) {
    if (character == 0)
        Nul = true;
    if (Comment)
        return;
    if (IsTrimmed(character)) {
        if (!Started)
            return;
        EndSegment();
        if (PendingSpaces++ == 0)
            Spaces.clear();
        if (Spaces.size() < ShownLength)
            Spaces += QChar(static_cast<char16_t>(character));
        return;
    }
    if (!Started) {
        Started = true;
        if (character == '#') {
            Comment = true;
            return;
        }
    }
    if (PendingSpaces > 0) {
        Offend(Spaces.first(1));
        Show(Spaces);
        if (PendingSpaces > Spaces.size())
            Cut = true;
        PendingSpaces = 0;
    }
    if (StartsASegment(character))
        EndSegment();
    if (SegmentLength++ < SegmentKept)
        Segment += QStringView(QChar::fromUcs4(character));
}

void CarefulLine::EndSegment() {
    if (SegmentLength == 0)
        return;
    Show(Segment);
    if (SegmentLength > SegmentKept)
        Cut = true;
    const char32_t first = Segment.front().unicode();
    if (SegmentLength == 1 && PlaceOf(first) != 0) {
        AddLetter(PlaceOf(first), IsCapital(first));
    } else {
        // A letter followed by a mark that does not join it into one of the letters is no letter.
        const QString normal = Segment.normalized(QString::NormalizationForm_C);
        for (qsizetype at = 0; at < normal.size();) {
            const qsizetype start = at;
            const char32_t character = CharacterAt(normal, at);
            bool marked = false;
            while (at < normal.size()) {
                qsizetype next = at;
                if (!QChar::isMark(CharacterAt(normal, next)))
                    break;
                at = next;
                marked = true;
            }
            if (marked || PlaceOf(character) == 0) {
                Offend(normal.sliced(start, at - start));
                break;
            }
            AddLetter(PlaceOf(character), IsCapital(character));
        }
        if (SegmentLength > SegmentKept)
            Offend(normal);
    }
    Segment.clear();
    SegmentLength = 0;
}

void CarefulLine::AddLetter(int place, bool capital) {
    ++Result.Letters;
    Result.Code = Result.Code << BitsPerLetter | static_cast<std::uint64_t>(place - 1);
    Result.Capital = Result.Capital || capital;
}

void CarefulLine::Offend(const QString& what) {
    if (FirstOffending.isEmpty())
        FirstOffending = what;
}

void CarefulLine::Show(QStringView written) {
    // Character by character, each with the marks that follow it, so that a cut falls between
    // two characters as the reader sees them.
    for (qsizetype at = 0; at < written.size() && !Cut;) {
        const qsizetype start = at;
        CharacterAt(written, at);
        while (at < written.size()) {
            qsizetype next = at;
            if (!QChar::isMark(CharacterAt(written, next)))
                break;
            at = next;
        }
        if (Shown.size() + at - start > ShownLength)
            Cut = true;
        else
            Shown += written.sliced(start, at - start);
    }
}
