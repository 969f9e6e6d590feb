#include "game/WordList.h"

#include "game/Letters.h"
#include "game/WordEncoding.h"
#include "game/WordLine.h"
#include "game/WordListReading.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {

// Seven letters and then the difficulty above them: the codes of a list sort as its words,
// grouped by difficulty. A word with a capital is marked at the top until the list's end tells
// whether it plays.
constexpr int DifficultyShift = LongestWord * BitsPerLetter;
constexpr int CodeBits = DifficultyShift + 2;
constexpr std::uint64_t CapitalMark = std::uint64_t{1} << 63;
static_assert(CodeBits < 63 && std::size(AllDifficulties) <= 4);

// The letter's byte by its place in AlphabetOrder.
constexpr auto CodeByPlace = [] {
    std::array<char, std::size(AlphabetOrder)> codes{};
    for (std::size_t place = 0; place < codes.size(); ++place)
        codes[place] = LetterCode(AlphabetOrder[place], Alphabet::Polish);
    return codes;
}();

// The codes of the words kept, as they come. Grown by realloc: past a few pages the system moves
// a block's pages where it cannot extend it, while a vector copies its codes at each doubling
// into pages it must first fault in, which cost a dictionary's reading a fifth of its time.
class CodeStore {
public:
    CodeStore() = default;
    CodeStore(const CodeStore&) = delete;
    CodeStore& operator=(const CodeStore&) = delete;
    ~CodeStore() { std::free(Codes); }

    void push_back(std::uint64_t code) {
        if (Size == Capacity) [[unlikely]]
            Grow();
        Codes[Size++] = code;
    }
    std::uint64_t* begin() { return Codes; }
    std::uint64_t* end() { return Codes + Size; }
    std::size_t size() const { return Size; }
    // Keeps the first `size` codes.
    void Truncate(std::size_t size) { Size = std::min(size, Size); }
    void Release() {
        std::free(std::exchange(Codes, nullptr));
        Size = Capacity = 0;
    }

private:
    void Grow() {
        const std::size_t capacity = std::max<std::size_t>(1024, 2 * Capacity);
        void* const grown = std::realloc(Codes, capacity * sizeof(std::uint64_t));
        if (grown == nullptr)
            throw std::bad_alloc();
        Codes = static_cast<std::uint64_t*>(grown);
        Capacity = capacity;
    }

    std::uint64_t* Codes = nullptr;
    std::size_t Size = 0, Capacity = 0;
};

// The lines of a list in one encoding, as they come in pieces: a line wholly within a piece is
// read where it lies, one that goes on into the next piece is read carefully as it comes. A list
// taken as UTF-8 that proves not to be is read again by a new reader, and what this one kept is
// dropped.
class LinesReader {
public:
    enum class Stop { None, NotUtf8, Nul };

    LinesReader(TextEncoding encoding, int linesNamed, bool nulEnds)
        : Encoding(encoding), LinesNamed(linesNamed), NulEnds(nulEnds), Careful(encoding) {
        ByLength.fill(-1);
        for (Difficulty difficulty : AllDifficulties)
            ByLength[WordLength(difficulty)] = static_cast<int>(DifficultyIndex(difficulty));
    }

    // False when the reading stops.
    bool Piece(QByteArrayView piece) {
        const char* at = piece.data();
        const char* const end = at + piece.size();
        if (InLine) {
            const char* newline = Find(at, end);
            if (!Careful.Feed({at, (newline != nullptr ? newline : end) - at}))
                return Stopping(Stop::NotUtf8);
            if (newline == nullptr)
                return true;
            InLine = false;
            if (!EndCareful())
                return false;
            at = newline + 1;
        }
        if (Encoding == TextEncoding::Utf8 && !BlockLines(at, end))
            return false;
        while (at < end) {
            ++Number;
            const char* const newline = Find(at, end);
            if (newline == nullptr) {
                InLine = true;
                Careful.Begin();
                return Careful.Feed({at, end - at}) || Stopping(Stop::NotUtf8);
            }
            if (!Line({at, newline - at}))
                return false;
            at = newline + 1;
        }
        return true;
    }

    // The last line, when no line end ends it.
    bool Finish() {
        if (!InLine)
            return true;
        InLine = false;
        return EndCareful();
    }

    Stop Stopped = Stop::None;

    // The list, once every line is read.
    WordList List() {
        WordList list;
        LeftOutGroup& names = list.LeftOut[static_cast<std::size_t>(LeftOutWhy::Name)];
        if (LowerCaseWord) {
            // A list that writes its words in lower case writes names and abbreviations with
            // capitals: those are left out.
            Codes.Truncate(static_cast<std::size_t>(
                std::remove_if(Codes.begin(), Codes.end(),
                               [](std::uint64_t code) { return (code & CapitalMark) != 0; }) -
                Codes.begin()));
            names = std::move(Names);
        } else {
            for (std::uint64_t& code : Codes)
                code &= ~CapitalMark;
        }
        for (std::size_t group = 0; group < LeftOutGroups; ++group)
            if (group != static_cast<std::size_t>(LeftOutWhy::Name))
                list.LeftOut[group] = std::move(LeftOut[group]);
        list.Encoding = Encoding;
        PackWords(list);
        return list;
    }

private:
    static const char* Find(const char* from, const char* end) {
        return static_cast<const char*>(
            std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
    }

    bool Stopping(Stop why) {
        Stopped = why;
        return false;
    }

    // Whole lines from `at`, a block at a time, while a block and the byte after it lie in the
    // piece; `at` is left at the first line not read. A line of letters alone is taken here, and
    // only a word of a length that plays has its code made; any other line is read on its own.
    bool BlockLines(const char*& at, const char* end) {
        const char* line = at;
        int letters = 0;
        bool others = false, letterGoesOn = false;
        for (const char* block = at; end - block > LineBlockSize; block += LineBlockSize) {
            const LineBlock read = ReadLineBlock(block, letterGoesOn);
            std::uint64_t inLine = ~std::uint64_t{0};
            for (std::uint64_t ends = read.Ends; ends != 0; ends &= ends - 1) {
                const int newline = std::countr_zero(ends);
                const std::uint64_t before = inLine & ((std::uint64_t{1} << newline) - 1);
                letters += CountBits(read.Letters & before);
                others = others || (read.Others & before) != 0;
                ++Number;
                const QByteArrayView text(line, block + newline - line);
                if (others) {
                    if (!Line(text))
                        return false;
                } else if (letters > 0) {
                    LineReading reading{LineReading::Kind::Letters, letters};
                    if (letters >= ShortestWord && letters <= LongestWord)
                        CodeLetters(text, reading);
                    Take(reading, [&] { return QuickLineText(text, Encoding); }, {});
                }
                line = block + newline + 1;
                letters = 0;
                others = false;
                // Past bit 63 the shift leaves nothing of the block in the line.
                inLine = ~((std::uint64_t{2} << newline) - 1);
            }
            letters += CountBits(read.Letters & inLine);
            others = others || (read.Others & inLine) != 0;
        }
        at = line;
        return true;
    }

    // A line wholly within a piece: most are letters alone, and then the quick reading is the
    // word or tells its length.
    bool Line(QByteArrayView line) {
        if (LineReading reading; ReadLettersQuickly(line, Encoding, reading)) {
            if (reading.Letters > 0)
                Take(reading, [&] { return QuickLineText(line, Encoding); }, {});
            return true;
        }
        Careful.Begin();
        return (Careful.Feed(line) || Stopping(Stop::NotUtf8)) && EndCareful();
    }

    bool EndCareful() {
        if (!Careful.End())
            return Stopping(Stop::NotUtf8);
        if (NulEnds && Careful.HeldNul())
            return Stopping(Stop::Nul);
        Take(
            Careful.Reading(), [this] { return Careful.Text(); }, Careful.Offending());
        return true;
    }

    template <typename ShownText>
    void Take(const LineReading& reading, const ShownText& text, const QString& offending) {
        if (reading.What == LineReading::Kind::Skipped)
            return;
        if (reading.What == LineReading::Kind::NotAWord)
            return Leave(LeftOut[static_cast<std::size_t>(LeftOutWhy::NotAWord)], text, offending,
                         0);
        if (reading.Letters < ShortestWord || reading.Letters > LongestWord) {
            const LeftOutWhy why =
                reading.Letters < ShortestWord ? LeftOutWhy::TooShort : LeftOutWhy::TooLong;
            return Leave(LeftOut[static_cast<std::size_t>(why)], text, {}, reading.Letters);
        }
        const std::uint64_t code =
            static_cast<std::uint64_t>(ByLength[reading.Letters]) << DifficultyShift | reading.Code;
        if (reading.Capital) {
            Codes.push_back(code | CapitalMark);
            Leave(Names, text, {}, reading.Letters);
        } else {
            Codes.push_back(code);
            LowerCaseWord = true;
        }
    }

    // Most lines of a dictionary are left out for their length, and only counted.
    template <typename ShownText>
    void Leave(LeftOutGroup& group, const ShownText& text, const QString& offending, int letters) {
        if (++group.Count <= LinesNamed || LinesNamed == EveryLineNamed) [[unlikely]]
            group.Named.push_back({Number, text(), offending, letters});
    }

    void PackWords(WordList& list);

    TextEncoding Encoding;
    int LinesNamed;
    bool NulEnds;
    CarefulLine Careful;
    bool InLine = false;
    int Number = 0;
    // The difficulty that plays each length, -1 for a length none plays.
    std::array<int, LongestWord + 1> ByLength;
    // The difficulty's index above each word's letters.
    CodeStore Codes;
    std::array<LeftOutGroup, LeftOutGroups> LeftOut;
    // The words with a capital, left out should the list hold a word in lower case.
    LeftOutGroup Names;
    bool LowerCaseWord = false;
};

// Least significant digit first, eleven bits a pass: a million codes sort in a few
// milliseconds, where a comparison sort takes most of the time the whole list may.
void SortCodes(std::uint64_t* codes, std::size_t count, int bits) {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    const auto scratch = std::make_unique_for_overwrite<std::uint64_t[]>(count);
    std::uint64_t* sorted = scratch.get();
    for (int shift = 0; shift < bits; shift += DigitBits) {
        std::array<std::size_t, Digits + 1> start{};
        for (std::size_t i = 0; i < count; ++i)
            ++start[((codes[i] >> shift) & (Digits - 1)) + 1];
        for (std::size_t digit = 1; digit <= Digits; ++digit)
            start[digit] += start[digit - 1];
        for (std::size_t i = 0; i < count; ++i)
            sorted[start[(codes[i] >> shift) & (Digits - 1)]++] = codes[i];
        std::swap(codes, sorted);
    }
    // An odd number of passes leaves the sorted codes in the scratch array.
    if (codes == scratch.get())
        std::copy(codes, codes + count, sorted);
}

void LinesReader::PackWords(WordList& list) {
    std::uint64_t* const codes = Codes.begin();
    const std::size_t kept = Codes.size();
    SortCodes(codes, kept, CodeBits);
    const std::uint64_t* const unique = std::unique(codes, codes + kept);
    list.Repeated = static_cast<int>(codes + kept - unique);

    std::array<std::size_t, std::size(AllDifficulties)> counts{};
    for (const std::uint64_t* code = codes; code != unique; ++code)
        ++counts[*code >> DifficultyShift];
    const std::uint64_t* code = codes;
    for (Difficulty difficulty : AllDifficulties) {
        const std::size_t index = DifficultyIndex(difficulty);
        const int letters = WordLength(difficulty);
        std::string& words = list.Words[index];
        words.resize(counts[index] * static_cast<std::size_t>(letters));
        for (char* out = words.data(); out != words.data() + words.size(); ++code, out += letters) {
            std::uint64_t rest = *code;
            for (int i = letters - 1; i >= 0; --i, rest >>= BitsPerLetter)
                out[i] = CodeByPlace[rest & ((1u << BitsPerLetter) - 1)];
        }
    }
    Codes.Release();
}

// Every piece of the list to `read`, the byte-order mark left out; false when a piece could not
// be read, or `read` stopped.
template <typename Read>
bool EachPiece(ListBytes& bytes, qsizetype markSize, std::optional<QByteArrayView> first,
               bool& unreadable, const Read& read) {
    for (std::optional<QByteArrayView> piece = first;; piece = bytes.Next()) {
        if (!piece) {
            unreadable = true;
            return false;
        }
        if (piece->isEmpty())
            return true;
        if (!read(piece->sliced(std::min(markSize, piece->size()))))
            return false;
        markSize = 0;
    }
}

// A piece of UTF-16 as the UTF-8 it comes to; what UTF-16 cannot hold becomes U+FFFD and is
// left out.
class FromUtf16 {
public:
    explicit FromUtf16(TextEncoding encoding)
        : Decoder(encoding == TextEncoding::Utf16LittleEndian ? QStringDecoder::Utf16LE
                                                              : QStringDecoder::Utf16BE) {}
    QByteArray operator()(QByteArrayView piece) { return QString(Decoder(piece)).toUtf8(); }

private:
    QStringDecoder Decoder;
};

} // namespace

int WordList::Count(Difficulty difficulty) const {
    return static_cast<int>(Words[DifficultyIndex(difficulty)].size()) / WordLength(difficulty);
}

const LeftOutGroup& WordList::Group(LeftOutWhy why) const {
    return LeftOut[static_cast<std::size_t>(why)];
}

ListEnd ReadList(ListBytes& bytes, int linesNamed, bool nulEnds, WordList& list) {
    const std::optional<QByteArrayView> first = bytes.Next();
    if (!first)
        return ListEnd::Unreadable;
    const ByteOrderMark mark = MarkAtStart(*first);
    bool unreadable = false;
    const auto end = [&](const LinesReader& lines) {
        return unreadable                                ? ListEnd::Unreadable
               : lines.Stopped == LinesReader::Stop::Nul ? ListEnd::Nul
                                                         : ListEnd::Read;
    };

    if (mark.Encoding != TextEncoding::Utf8) {
        // UTF-16 is read as the UTF-8 it comes to.
        LinesReader lines(TextEncoding::Utf8, linesNamed, nulEnds);
        FromUtf16 utf8(mark.Encoding);
        if (EachPiece(bytes, mark.Size, first, unreadable,
                      [&](QByteArrayView piece) { return lines.Piece(utf8(piece)); }))
            lines.Finish();
        list = lines.List();
        list.Encoding = mark.Encoding;
        return end(lines);
    }

    // Taken as UTF-8 until a line shows it is not, which most lists never do: they are read
    // once, and a list that is not UTF-8 is read again, as the code page its bytes show.
    LinesReader utf8(TextEncoding::Utf8, linesNamed, nulEnds);
    if (EachPiece(bytes, mark.Size, first, unreadable,
                  [&](QByteArrayView piece) { return utf8.Piece(piece); }))
        utf8.Finish();
    if (utf8.Stopped != LinesReader::Stop::NotUtf8) {
        list = utf8.List();
        return end(utf8);
    }
    CodePageVote vote;
    if (!bytes.Rewind() ||
        !EachPiece(bytes, mark.Size, bytes.Next(), unreadable, [&](QByteArrayView piece) {
            vote.Count(piece);
            return true;
        }))
        return ListEnd::Unreadable;
    LinesReader codePage(vote.Winner(), linesNamed, nulEnds);
    if (!bytes.Rewind())
        return ListEnd::Unreadable;
    if (EachPiece(bytes, mark.Size, bytes.Next(), unreadable,
                  [&](QByteArrayView piece) { return codePage.Piece(piece); }))
        codePage.Finish();
    list = codePage.List();
    return end(codePage);
}

namespace {

// A list in memory, handed over in the pieces a file is read in.
class ListInMemory : public ListBytes {
public:
    explicit ListInMemory(QByteArrayView bytes) : Bytes(bytes) {}
    std::optional<QByteArrayView> Next() override {
        const QByteArrayView piece = Bytes.sliced(At, std::min(ListPieceSize, Bytes.size() - At));
        At += piece.size();
        return piece;
    }
    bool Rewind() override {
        At = 0;
        return true;
    }

private:
    QByteArrayView Bytes;
    qsizetype At = 0;
};

} // namespace

WordList ParseWordList(QByteArrayView bytes, int linesNamed) {
    ListInMemory pieces(bytes);
    WordList list;
    ReadList(pieces, linesNamed, false, list);
    return list;
}
