#include "game/WordList.h"

#include "game/Letters.h"
#include "game/WordTable.h"
#include "toolkit/Descriptor.h"
#include "toolkit/Text.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Enough of a refused word to know it by; a line of a file that is no list may be very long.
constexpr qsizetype ShownLength = 40;

constexpr int ShortestWord = std::ranges::min(WordLengths, {}, &WordLengthRow::Letters).Letters;

// The letters in the order of the Polish alphabet: a word's code sorts as the word.
constexpr std::u16string_view AlphabetOrder = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// Six bits a letter, the first the highest, seven letters and then the difficulty above them: the
// codes of a list sort as its words, grouped by difficulty.
constexpr int BitsPerLetter = 6;
constexpr int DifficultyShift = LongestWord * BitsPerLetter;
static_assert(std::size(AlphabetOrder) <= (1u << BitsPerLetter));
static_assert(DifficultyShift + 2 <= 64 && std::size(AllDifficulties) <= 4);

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

// The letter's byte by its place in AlphabetOrder.
constexpr auto CodeByPlace = [] {
    std::array<char, std::size(AlphabetOrder)> codes{};
    for (std::size_t place = 0; place < codes.size(); ++place)
        codes[place] = LetterCode(AlphabetOrder[place], Alphabet::Polish);
    return codes;
}();

int PlaceOf(char32_t character) {
    return character < PastTheLetters ? PlaceByCharacter[character] : 0;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A byte of Windows-1250 text as a letter's place plus one, from the code page itself.
const std::array<std::uint8_t, 256>& PlaceByCodePageByte() {
    static const std::array<std::uint8_t, 256> places = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int byte = 0; byte < 256; ++byte)
            bytes[byte] = static_cast<char>(byte);
        const QString characters = FromCodePage(bytes);
        std::array<std::uint8_t, 256> found{};
        for (int byte = 0; byte < 256; ++byte)
            found[byte] = static_cast<std::uint8_t>(PlaceOf(characters[byte].unicode()));
        return found;
    }();
    return places;
}

enum class Utf16Order { None, LittleEndian, BigEndian };

Utf16Order Utf16MarkOf(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return Utf16Order::LittleEndian;
    if (bytes.startsWith("\xFE\xFF"))
        return Utf16Order::BigEndian;
    return Utf16Order::None;
}

// In UTF-16 a NUL byte is half of most characters; there a NUL unit tells a file that is no text.
bool HoldsNul(QByteArrayView bytes) {
    if (Utf16MarkOf(bytes) == Utf16Order::None)
        return bytes.contains('\0');
    for (qsizetype at = 2; at + 1 < bytes.size(); at += 2)
        if (bytes[at] == '\0' && bytes[at + 1] == '\0')
            return true;
    return false;
}

// A million-line list touches some 25 MiB for a moment (its bytes, the words' codes, the sort's
// copy). In a fresh process a page fault every 4 KiB is most of the cost of reading it, so the
// large arrays ask for huge pages, where the system gives them, and a fault every 2 MiB. Memory
// the allocator hands out again (a second reading in one process) takes no faults either way.
void AskForHugePages(const void* data, std::size_t bytes) {
    constexpr std::size_t HugePage = 2u << 20;
    if (bytes < HugePage)
        return;
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(pageSize - 1);
    // A wish: without it, or where it is refused, ordinary pages.
    ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

// What a line comes to once read as a word: its code, or why it gives none.
struct Reading {
    std::uint64_t Code = 0;
    int Letters = 0;
    bool OnlyLetters = true;
    qsizetype OffendingAt = 0, OffendingSize = 0; // in the normalised text, when not only letters
};

// Past the longest word the code is lost, but then only the count of letters is wanted.
void AddLetter(Reading& reading, int place) {
    ++reading.Letters;
    reading.Code = reading.Code << BitsPerLetter | static_cast<std::uint64_t>(place - 1);
}

// What a byte of UTF-8 text adds to a word, by the byte before it and the byte itself: a letter
// (Letter set, its place less one below), nothing (the first byte of a two-byte letter), or the
// end of the quick reading (NoLetter: a byte that is no letter, or a letter's byte out of place).
// A look-up a byte and no branch, however the letters are mixed.
constexpr std::uint8_t Letter = 0x80, NoLetter = 0x40;
static_assert(std::size(AlphabetOrder) <= NoLetter);
// Every letter past ASCII is two bytes in UTF-8, the first of them one of these.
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

// How the bytes of a file are taken. Undecided while every line read is UTF-8, and read as
// UTF-8 meanwhile: a file is UTF-8 when all its lines are, which is known at its end (or when a
// line is not, and the whole file is read again as Windows-1250), without a pass of its own.
enum class Encoding { Undecided, Utf8, CodePage };

// One reading of a file's lines in one encoding. A file that turns out not to be UTF-8 is read
// again as Windows-1250, and what the first reading kept is dropped unseen.
class LinesReader {
public:
    LinesReader(QByteArrayView bytes, Encoding encoding, int linesNamed)
        : Bytes(bytes), Mode(encoding), LinesNamed(linesNamed) {
        Codes.reserve(MostWords(bytes));
        AskForHugePages(Codes.data(), Codes.capacity() * sizeof(std::uint64_t));
        ByLength.fill(-1);
        for (Difficulty difficulty : AllDifficulties)
            ByLength[WordLength(difficulty)] = static_cast<int>(DifficultyIndex(difficulty));
    }

    // False when the file proved not to be UTF-8 while read as if it were.
    bool ReadAll() {
        const auto* const begin = reinterpret_cast<const unsigned char*>(Bytes.data());
        const auto* const end = begin + Bytes.size();
        int number = 0;
        for (const unsigned char* at = begin; at < end;) {
            ++number;
            const unsigned char* const line = at;
            const void* newline = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
            const unsigned char* const lineEnd =
                newline != nullptr ? static_cast<const unsigned char*>(newline) : end;
            at = newline != nullptr ? lineEnd + 1 : end;
            // Most lines are words of letters alone, and then the quick reading is the word.
            const unsigned char* wordEnd = lineEnd;
            if (wordEnd > line && wordEnd[-1] == '\r')
                --wordEnd;
            if (Reading reading; ReadLetters(line, wordEnd, reading)) {
                if (reading.Letters == 0)
                    continue;
                if (Playable(reading)) {
                    Keep(reading);
                    continue;
                }
            }
            if (!ReadCarefully(number, ToView(line, lineEnd)))
                return false;
        }
        return true;
    }

    // The difficulty's index above each word's letters.
    std::vector<std::uint64_t> Codes;
    std::array<LeftOutGroup, LeftOutGroups> LeftOut;

private:
    // No more words than lines of the shortest word.
    static std::size_t MostWords(QByteArrayView bytes) {
        return static_cast<std::size_t>(bytes.size() / (ShortestWord + 1) + 1);
    }

    static QByteArrayView ToView(const unsigned char* from, const unsigned char* to) {
        return {reinterpret_cast<const char*>(from), to - from};
    }

    // Whether the bytes are letters alone, each one character as precomposed text writes it;
    // they are then `reading`.
    bool ReadLetters(const unsigned char* at, const unsigned char* end, Reading& reading) const {
        if (Mode == Encoding::CodePage) {
            const std::array<std::uint8_t, 256>& places = PlaceByCodePageByte();
            for (; at < end; ++at) {
                if (places[*at] == 0)
                    return false;
                AddLetter(reading, places[*at]);
            }
            return true;
        }
        unsigned before = 0, steps = 0;
        std::uint64_t code = 0;
        int letters = 0;
        for (; at < end; before = *at++) {
            const unsigned step = StepByPair[before << 8 | *at];
            steps |= step;
            const unsigned letter = step >> 7;
            code = code << (BitsPerLetter * letter) | (step & (Letter - 1) & -letter);
            letters += static_cast<int>(letter);
        }
        // A word ends with a whole letter: what may follow a letter may not follow a lead.
        steps |= StepByPair[before << 8 | FirstLead];
        reading.Code = code;
        reading.Letters = letters;
        return (steps & NoLetter) == 0;
    }

    bool Playable(const Reading& reading) const {
        return reading.OnlyLetters && reading.Letters <= LongestWord &&
               ByLength[reading.Letters] >= 0;
    }

    void Keep(const Reading& reading) {
        Codes.push_back(static_cast<std::uint64_t>(ByLength[reading.Letters]) << DifficultyShift |
                        reading.Code);
    }

    // A line the quick pass could not take as a word: spaces around it, a comment, a letter
    // written with a mark, a word of another length, or no word at all. False when it shows the
    // file is not UTF-8.
    bool ReadCarefully(int number, QByteArrayView line) {
        if (Mode == Encoding::Undecided && !IsAscii(line) && !line.isValidUtf8())
            return false;
        while (!line.isEmpty() && IsSpace(line.front()))
            line = line.sliced(1);
        while (!line.isEmpty() && IsSpace(line.back()))
            line.chop(1);
        if (line.isEmpty() || line.front() == '#')
            return true;
        const auto* const first = reinterpret_cast<const unsigned char*>(line.data());
        if (Reading quick; ReadLetters(first, first + line.size(), quick) && Playable(quick)) {
            Keep(quick);
            return true;
        }
        QString text;
        const Reading reading = Read(line, text);
        if (Playable(reading)) {
            Keep(reading);
            return true;
        }
        const LeftOutWhy why = !reading.OnlyLetters             ? LeftOutWhy::NotAWord
                               : reading.Letters < ShortestWord ? LeftOutWhy::TooShort
                                                                : LeftOutWhy::TooLong;
        LeftOutGroup& group = LeftOut[static_cast<std::size_t>(why)];
        ++group.Count;
        if (LinesNamed == EveryLineNamed || std::ssize(group.Named) < LinesNamed)
            group.Named.push_back(NamedLine(number, text, reading));
        return true;
    }

    static bool IsAscii(QByteArrayView line) {
        return std::all_of(line.begin(), line.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

    // The line as written, and as normalised, read letter by letter: a letter followed by a mark
    // that does not join it into one of the letters is no letter.
    Reading Read(QByteArrayView line, QString& text) const {
        text = Decode(line).normalized(QString::NormalizationForm_C);
        Reading reading;
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype start = i;
            const char32_t character = NextCharacter(text, i);
            bool marked = false;
            while (i < text.size()) {
                qsizetype next = i;
                if (!QChar::isMark(NextCharacter(text, next)))
                    break;
                i = next;
                marked = true;
            }
            const int place = marked ? 0 : PlaceOf(character);
            if (place == 0) {
                reading.OnlyLetters = false;
                reading.OffendingAt = start;
                reading.OffendingSize = i - start;
                return reading;
            }
            AddLetter(reading, place);
        }
        return reading;
    }

    QString Decode(QByteArrayView line) const {
        if (Mode == Encoding::CodePage)
            return FromCodePage(line.toByteArray());
        // A mark met past the file's start (two lists joined) is the line's whole text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(line);
    }

    static char32_t NextCharacter(const QString& text, qsizetype& i) {
        const QChar first = text[i++];
        if (first.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
            return QChar::surrogateToUcs4(first, text[i++]);
        return first.unicode();
    }

    static LeftOutLine NamedLine(int number, const QString& text, const Reading& reading) {
        LeftOutLine line;
        line.Number = number;
        qsizetype shown = std::min(text.size(), ShownLength);
        if (shown < text.size() && text[shown - 1].isHighSurrogate())
            --shown;
        line.Text = shown < text.size() ? text.first(shown) + QStringLiteral("…") : text;
        if (!reading.OnlyLetters)
            line.Offending = text.sliced(reading.OffendingAt, reading.OffendingSize);
        else
            line.Letters = reading.Letters;
        return line;
    }

    QByteArrayView Bytes;
    Encoding Mode;
    int LinesNamed;
    // The difficulty that plays each length, -1 for a length none plays.
    std::array<int, LongestWord + 1> ByLength;
};

// Least significant digit first, eleven bits a pass: a million codes sort in a few
// milliseconds, where a comparison sort takes most of the time the whole list may.
void SortCodes(std::uint64_t* codes, std::size_t count, int bits) {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    const auto scratch = std::make_unique_for_overwrite<std::uint64_t[]>(count);
    AskForHugePages(scratch.get(), count * sizeof(std::uint64_t));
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

} // namespace

int WordList::Count(Difficulty difficulty) const {
    return static_cast<int>(Words[DifficultyIndex(difficulty)].size()) / WordLength(difficulty);
}

const LeftOutGroup& WordList::Group(LeftOutWhy why) const {
    return LeftOut[static_cast<std::size_t>(why)];
}

WordList ParseWordList(QByteArrayView bytes, int linesNamed) {
    // UTF-16 is read as the UTF-8 it comes to; what it cannot hold becomes U+FFFD and is refused.
    QByteArray fromUtf16;
    TextEncoding encoding = TextEncoding::Utf8;
    if (const Utf16Order order = Utf16MarkOf(bytes); order != Utf16Order::None) {
        encoding = order == Utf16Order::LittleEndian ? TextEncoding::Utf16LittleEndian
                                                     : TextEncoding::Utf16BigEndian;
        QStringDecoder utf16(order == Utf16Order::LittleEndian ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE);
        fromUtf16 = QString(utf16(bytes.sliced(2))).toUtf8();
        bytes = fromUtf16;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);

    std::optional<LinesReader> lines;
    lines.emplace(bytes, fromUtf16.isNull() ? Encoding::Undecided : Encoding::Utf8, linesNamed);
    if (!lines->ReadAll()) {
        encoding = TextEncoding::Windows1250;
        lines.emplace(bytes, Encoding::CodePage, linesNamed);
        lines->ReadAll();
    }
    std::uint64_t* const codes = lines->Codes.data();
    const std::size_t kept = lines->Codes.size();

    WordList list;
    list.Encoding = encoding;
    list.LeftOut = std::move(lines->LeftOut);
    SortCodes(codes, kept, DifficultyShift + 2);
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
    return list;
}

WordFile ReadWordFile(const QString& path, int linesNamed) {
    WordFile file;
    const auto failed = [&file](WordFileProblem problem, int error = 0) {
        file.Problem = problem;
        file.Error = error;
        return std::move(file);
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const FileDescriptor opened(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    const int fd = opened.Get();
    if (fd < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? WordFileProblem::Missing
                                                          : WordFileProblem::Unreadable,
                      errno);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(WordFileProblem::Unreadable, errno);
    if (S_ISDIR(status.st_mode))
        return failed(WordFileProblem::Folder);
    if (!S_ISREG(status.st_mode))
        return failed(WordFileProblem::NotAFile);
    if (status.st_size > WordFileLimit)
        return failed(WordFileProblem::TooLarge);

    // One byte over the limit tells a file that grew past it since.
    QByteArray bytes(WordFileLimit + 1 > status.st_size ? status.st_size + 1 : WordFileLimit + 1,
                     Qt::Uninitialized);
    AskForHugePages(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(WordFileProblem::Unreadable, errno);
        if (got == 0)
            break;
        filled += got;
        if (filled == bytes.size() && filled <= WordFileLimit)
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, WordFileLimit + 1));
    }
    if (filled > WordFileLimit)
        return failed(WordFileProblem::TooLarge);
    bytes.truncate(filled);
    if (HoldsNul(bytes))
        return failed(WordFileProblem::Binary);
    file.Words = ParseWordList(bytes, linesNamed);
    return file;
}
