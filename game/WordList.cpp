#include "game/WordList.h"

#include "game/WordTable.h"
#include "toolkit/Text.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Enough of a refused word to know it by; a line of a file that is no list may be very long.
constexpr qsizetype ShownLength = 40;

constexpr int ShortestWord = std::ranges::min(WordLengths, {}, &WordLengthRow::Letters).Letters;

// Five bits a letter, the first the highest: seven letters fit, and the codes sort as the words.
constexpr int BitsPerLetter = 5;
static_assert(LongestWord * BitsPerLetter <= 64);

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsLatinLetter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

class Decoder {
public:
    explicit Decoder(QByteArrayView whole) : Whole(whole) {}

    // Checked only once a line is refused: a list of good words is ASCII, read without it.
    QString operator()(QByteArrayView line) {
        if (Utf8 == Unknown)
            Utf8 = Whole.isValidUtf8() ? Yes : No;
        if (Utf8 == No)
            return FromCodePage(line.toByteArray());
        // A mark met past the file's start (two lists joined) is the line's whole text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(line);
    }

private:
    QByteArrayView Whole;
    enum { Unknown, Yes, No } Utf8 = Unknown;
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

RefusedLine Refusal(int number, QByteArrayView word, Decoder& decode) {
    RefusedLine line;
    line.Number = number;
    const QString text = decode(word);
    line.Text = text.size() > ShownLength ? text.first(ShownLength) + QStringLiteral("…") : text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() >= 0x80 || !IsLatinLetter(static_cast<char>(c.unicode()))) {
            line.Why = RefusedWhy::NotLetters;
            const qsizetype width = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            line.Offending = text.mid(i, width);
            return line;
        }
    }
    line.Why = RefusedWhy::Length;
    line.Length = static_cast<int>(text.size());
    return line;
}

} // namespace

int WordList::Count(Difficulty difficulty) const {
    return static_cast<int>(Words[DifficultyIndex(difficulty)].size()) / WordLength(difficulty);
}

WordList ParseWordList(QByteArrayView bytes,
                       const std::function<void(const RefusedLine&)>& refused) {
    WordList list;
    Decoder decode(bytes);
    std::array<std::vector<std::uint64_t>, std::size(AllDifficulties)> codes;
    // Codes by length, from the shortest word's; a length no difficulty plays stays empty.
    std::array<std::vector<std::uint64_t>*, LongestWord + 1> byLength{};
    for (Difficulty difficulty : AllDifficulties)
        byLength[WordLength(difficulty)] = &codes[DifficultyIndex(difficulty)];

    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        at += 3;
    int number = 0;
    while (at < end) {
        ++number;
        const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', end - at));
        if (lineEnd == nullptr)
            lineEnd = end;
        const char* first = at;
        const char* last = lineEnd;
        at = lineEnd + 1;
        while (first < last && IsSpace(*first))
            ++first;
        while (last > first && IsSpace(last[-1]))
            --last;
        if (first == last || *first == '#')
            continue;

        const auto length = last - first;
        bool letters = length <= LongestWord;
        std::uint64_t code = 0;
        for (const char* c = first; letters && c < last; ++c) {
            letters = IsLatinLetter(*c);
            code = code << BitsPerLetter | static_cast<std::uint64_t>((*c | 0x20) - 'a');
        }
        if (letters && length >= ShortestWord && byLength[length] != nullptr) {
            byLength[length]->push_back(code);
            continue;
        }
        ++list.Refused;
        if (refused)
            refused(Refusal(number, QByteArrayView(first, last - first), decode));
    }

    for (Difficulty difficulty : AllDifficulties) {
        std::vector<std::uint64_t>& kept = codes[DifficultyIndex(difficulty)];
        const int letters = WordLength(difficulty);
        SortCodes(kept, letters * BitsPerLetter);
        const auto repeated = std::unique(kept.begin(), kept.end());
        list.Repeated += static_cast<int>(kept.end() - repeated);
        kept.erase(repeated, kept.end());

        std::string& words = list.Words[DifficultyIndex(difficulty)];
        words.resize(kept.size() * static_cast<size_t>(letters));
        char* out = words.data();
        for (std::uint64_t code : kept) {
            for (int i = letters - 1; i >= 0; --i, code >>= BitsPerLetter)
                out[i] = static_cast<char>('A' + (code & ((1u << BitsPerLetter) - 1)));
            out += letters;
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
    if (bytes.contains('\0'))
        return failed(WordFileProblem::Binary);
    file.Words = ParseWordList(bytes, refused);
    return file;
}

AllGameWords PlayWordList(WordList list) {
    AllGameWords played = OwnWords();
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        if (auto players = GameWords::PlayersList(difficulty, std::move(list.Words[index])))
            played[index] = std::move(*players);
    }
    return played;
}
