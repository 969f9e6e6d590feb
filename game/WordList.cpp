#include "game/WordList.h"

#include "game/Letters.h"
#include "game/WordTable.h"
#include "toolkit/Text.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string_view>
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

// What a line comes to once read as a word: its code, or why it gives none.
struct Reading {
    std::uint64_t Code = 0;
    int Letters = 0;
    bool OnlyLetters = true;
    qsizetype OffendingAt = 0, OffendingSize = 0; // in the normalised text, when not only letters
};

void AddLetter(Reading& reading, int place) {
    if (++reading.Letters <= LongestWord)
        reading.Code = reading.Code << BitsPerLetter | static_cast<std::uint64_t>(place - 1);
}

// Reads the lines of one file. Lines of ASCII letters and of letters written precomposed are
// read byte by byte; only a line that is not such a word is decoded and normalised.
class LineReader {
public:
    explicit LineReader(QByteArrayView whole, bool utf8 = false)
        : Whole(whole), Encoding(utf8 ? Utf8 : Unknown) {}

    // The word's code when the line is a word of letters alone, each one character, of no more
    // letters than the longest word; nothing when the line needs Read to tell.
    std::optional<Reading> Quick(QByteArrayView line) {
        Reading reading;
        const auto* at = reinterpret_cast<const unsigned char*>(line.data());
        const auto* const end = at + line.size();
        while (at < end) {
            if (reading.Letters == LongestWord)
                return std::nullopt;
            int place = 0;
            if (*at < 0x80) {
                place = PlaceByCharacter[*at++];
            } else if (IsUtf8()) {
                // Every letter past ASCII takes two bytes in UTF-8.
                if (end - at < 2 || (at[0] & 0xE0) != 0xC0 || (at[1] & 0xC0) != 0x80)
                    return std::nullopt;
                const auto character = static_cast<char32_t>((at[0] & 0x1F) << 6 | (at[1] & 0x3F));
                place = character >= 0x80 ? PlaceOf(character) : 0;
                at += 2;
            } else {
                place = PlaceByCodePageByte()[*at++];
            }
            if (place == 0)
                return std::nullopt;
            AddLetter(reading, place);
        }
        return reading;
    }

    // The line as written, and as normalised, read letter by letter: a letter followed by a mark
    // that does not join it into one of the letters is no letter.
    Reading Read(QByteArrayView line, QString& text) {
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

private:
    bool IsUtf8() {
        if (Encoding == Unknown)
            Encoding = Whole.isValidUtf8() ? Utf8 : CodePage;
        return Encoding == Utf8;
    }

    QString Decode(QByteArrayView line) {
        if (!IsUtf8())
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

    QByteArrayView Whole;
    enum { Unknown, Utf8, CodePage } Encoding;
};

// Least significant digit first, eleven bits a pass: a million codes sort in a few
// milliseconds, where a comparison sort takes most of the time the whole list may.
void SortCodes(std::vector<std::uint64_t>& codes, int bits) {
    constexpr int DigitBits = 11;
    constexpr std::size_t Digits = std::size_t{1} << DigitBits;
    std::vector<std::uint64_t> sorted(codes.size());
    for (int shift = 0; shift < bits; shift += DigitBits) {
        std::vector<std::size_t> start(Digits + 1);
        for (std::uint64_t code : codes)
            ++start[((code >> shift) & (Digits - 1)) + 1];
        for (std::size_t digit = 1; digit <= Digits; ++digit)
            start[digit] += start[digit - 1];
        for (std::uint64_t code : codes)
            sorted[start[(code >> shift) & (Digits - 1)]++] = code;
        codes.swap(sorted);
    }
}

RefusedLine Refusal(int number, const QString& text, const Reading& reading) {
    RefusedLine line;
    line.Number = number;
    qsizetype shown = std::min(text.size(), ShownLength);
    if (shown < text.size() && text[shown - 1].isHighSurrogate())
        --shown;
    line.Text = shown < text.size() ? text.first(shown) + QStringLiteral("…") : text;
    if (!reading.OnlyLetters) {
        line.Why = RefusedWhy::NotLetters;
        line.Offending = text.sliced(reading.OffendingAt, reading.OffendingSize);
    } else {
        line.Why = RefusedWhy::Length;
        line.Length = reading.Letters;
    }
    return line;
}

} // namespace

int WordList::Count(Difficulty difficulty) const {
    return static_cast<int>(Words[DifficultyIndex(difficulty)].size()) / WordLength(difficulty);
}

WordList ParseWordList(QByteArrayView bytes,
                       const std::function<void(const RefusedLine&)>& refused) {
    // UTF-16 is read as the UTF-8 it comes to; what it cannot hold becomes U+FFFD and is refused.
    QByteArray fromUtf16;
    if (const Utf16Order order = Utf16MarkOf(bytes); order != Utf16Order::None) {
        QStringDecoder utf16(order == Utf16Order::LittleEndian ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE);
        fromUtf16 = QString(utf16(bytes.sliced(2))).toUtf8();
        bytes = fromUtf16;
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    LineReader reader(bytes, !fromUtf16.isNull());

    // The difficulty that plays each length, -1 for a length none plays.
    std::array<int, LongestWord + 1> byLength;
    byLength.fill(-1);
    for (Difficulty difficulty : AllDifficulties)
        byLength[WordLength(difficulty)] = static_cast<int>(DifficultyIndex(difficulty));
    // No more words than lines of the shortest word; reserved, not touched.
    std::vector<std::uint64_t> codes;
    codes.reserve(static_cast<std::size_t>(bytes.size() / (ShortestWord + 1) + 1));

    WordList list;
    int number = 0;
    QString text;
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        ++number;
        const qsizetype newline = rest.indexOf('\n');
        QByteArrayView line = newline < 0 ? rest : rest.first(newline);
        rest = newline < 0 ? QByteArrayView() : rest.sliced(newline + 1);
        while (!line.isEmpty() && IsSpace(line.front()))
            line = line.sliced(1);
        while (!line.isEmpty() && IsSpace(line.back()))
            line.chop(1);
        if (line.isEmpty() || line.front() == '#')
            continue;

        const std::optional<Reading> quick = reader.Quick(line);
        const Reading reading = quick ? *quick : reader.Read(line, text);
        if (reading.OnlyLetters && reading.Letters <= LongestWord &&
            byLength[reading.Letters] >= 0) {
            codes.push_back(static_cast<std::uint64_t>(byLength[reading.Letters])
                                << DifficultyShift |
                            reading.Code);
            continue;
        }
        ++list.Refused;
        if (refused)
            refused(Refusal(number, text, quick ? reader.Read(line, text) : reading));
    }

    SortCodes(codes, DifficultyShift + 2);
    const auto repeated = std::unique(codes.begin(), codes.end());
    list.Repeated = static_cast<int>(codes.end() - repeated);
    codes.erase(repeated, codes.end());

    std::array<std::size_t, std::size(AllDifficulties)> counts{};
    for (std::uint64_t code : codes)
        ++counts[code >> DifficultyShift];
    auto code = codes.cbegin();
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

WordFile ReadWordFile(const QString& path, const std::function<void(const RefusedLine&)>& refused) {
    WordFile file;
    const auto failed = [&file](WordFileProblem problem, int error = 0) {
        file.Problem = problem;
        file.Error = error;
        return std::move(file);
    };
    // Without O_NONBLOCK, opening a FIFO would wait for a writer.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? WordFileProblem::Missing
                                                          : WordFileProblem::Unreadable,
                      errno);
    struct Closer {
        int Fd;
        ~Closer() { ::close(Fd); }
    } closer{fd};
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
    file.Words = ParseWordList(bytes, refused);
    return file;
}

std::array<bool, std::size(AllDifficulties)> PlayWordList(WordList list) {
    std::array<bool, std::size(AllDifficulties)> played{};
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        played[index] = list.Count(difficulty) >= FewestWordsToPlay;
        if (played[index])
            PlayWords(difficulty, std::move(list.Words[index]));
    }
    return played;
}
