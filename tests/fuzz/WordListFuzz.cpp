// Arbitrary bytes as a player's word list. Whatever they hold, nothing may read out of bounds,
// every word kept must fill its difficulty's boxes with letters only (A to Z and the nine Polish
// letters, one byte each), each once and in the order of the alphabet, every left-out line must be
// told with a number within the file, and the words kept, written back as a list in UTF-8 and in
// UTF-16, must read as exactly the same words with nothing left out. And the quick reading, a
// piece and a letter at a time, must agree word for word and group for group with a plain one:
// the whole text decoded in the encoding the quick reading chose, each line trimmed, normalised
// whole and checked character by character.

#include "game/Letters.h"
#include "game/WordList.h"
#include "game/WordTable.h"
#include "toolkit/Text.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace {

// Traps instead of using assert, so a broken rule stops the fuzzer at that input even in a build
// with NDEBUG.
void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// A letter's position here is its rank in the order. This variable does not hide the Alphabet in
// Alphabet::Polish below, since a name before :: is looked up only among types, namespaces and
// templates.
constexpr std::u16string_view Alphabet = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// Compares ranks, not byte values: Ą has rank 1 and so comes before B with rank 2. Equal words
// give false, so a repeated word fails the order check as well.
bool InAlphabeticalOrder(std::string_view before, std::string_view after) {
    return std::lexicographical_compare(
        before.begin(), before.end(), after.begin(), after.end(), [](char a, char b) {
            return Alphabet.find(LetterCharacter(a)) < Alphabet.find(LetterCharacter(b));
        });
}

QString Decoded(QByteArrayView bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: {
        QStringDecoder utf16(encoding == TextEncoding::Utf16LittleEndian ? QStringDecoder::Utf16LE
                                                                         : QStringDecoder::Utf16BE);
        // Drops the two-byte order mark; this encoding must therefore come only with at least two
        // bytes.
        return utf16(bytes.sliced(2));
    }
    case TextEncoding::Utf8: {
        QStringDecoder utf8(QStringDecoder::Utf8);
        // Storing the result in a QString is what runs the decoder, so hasError() means something
        // only after this line.
        const QString text = utf8(bytes);
        Check(!utf8.hasError());
        return text;
    }
    case TextEncoding::Windows1250:
    case TextEncoding::Iso8859_2:
        break;
    }
    // Text that begins with a UTF-8 mark can still end up read as a code page; without this cut
    // the mark would become three characters of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const std::array<char16_t, 256>& characters = CodePageCharacters(
        encoding == TextEncoding::Iso8859_2 ? CodePageName::Iso8859_2 : CodePageName::Windows1250);
    QString text;
    // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
    for (char byte : bytes)
        text += QChar(characters[static_cast<unsigned char>(byte)]);
    return text;
}

bool Trimmed(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f' || c == u'\u00A0' ||
           c == u'\u2007' || c == u'\u202F';
}

// Words is indexed by word length less ShortestWord, Counts by the value of LeftOutWhy.
struct PlainReading {
    std::array<std::set<std::string>, std::size(AllDifficulties)> Words;
    std::array<int, LeftOutGroups> Counts{};
    int Repeated = 0;
};

PlainReading ReadPlainly(QByteArrayView bytes, TextEncoding encoding) {
    PlainReading plain;
    // Kept apart until the end, because whether a capitalised word counts as a name depends on the
    // whole list.
    std::array<std::vector<std::string>, std::size(AllDifficulties)> lower, capital;
    const QString text = Decoded(bytes, encoding);
    for (QStringView line : QStringView(text).split(u'\n')) {
        while (!line.isEmpty() && Trimmed(line.front()))
            line = line.sliced(1);
        while (!line.isEmpty() && Trimmed(line.back()))
            line.chop(1);
        if (line.isEmpty() || line.front() == u'#')
            continue;
        // Joins a letter and its combining mark first: a with U+0328 becomes the single ą, one
        // letter and not a letter plus a stranger.
        const QString normal = line.toString().normalized(QString::NormalizationForm_C);
        std::string word;
        bool capitals = false;
        for (QChar c : normal) {
            const char code = LetterCode(c.unicode(), Alphabet::Polish);
            // One bad character rejects the whole line. The line is not blank here, so an empty
            // word afterwards can only mean this case.
            if (code == '\0') {
                word.clear();
                break;
            }
            word += code;
            // LetterCharacter gives the capital form, so equality means the letter was typed as a
            // capital; one is enough to mark the word.
            capitals = capitals || LetterCharacter(code) == c.unicode();
        }
        const auto letters = static_cast<int>(word.size());
        // Name stands here for a word of fitting length; whether it really is left out as a name
        // is settled below.
        const auto why = word.empty()             ? LeftOutWhy::NotAWord
                         : letters < ShortestWord ? LeftOutWhy::TooShort
                         : letters > LongestWord  ? LeftOutWhy::TooLong
                                                  : LeftOutWhy::Name;
        if (why != LeftOutWhy::Name)
            ++plain.Counts[static_cast<std::size_t>(why)];
        else
            (capitals ? capital : lower)[static_cast<std::size_t>(letters - ShortestWord)]
                .push_back(word);
    }
    // One lowercase word of any fitting length makes names of all capitalised ones. With none, the
    // list is taken as written in capitals and they are kept.
    const bool anyLower =
        std::ranges::any_of(lower, [](const auto& words) { return !words.empty(); });
    for (std::size_t index = 0; index < lower.size(); ++index) {
        if (anyLower)
            plain.Counts[static_cast<std::size_t>(LeftOutWhy::Name)] +=
                static_cast<int>(capital[index].size());
        else
            lower[index].insert(lower[index].end(), capital[index].begin(), capital[index].end());
        plain.Words[index].insert(lower[index].begin(), lower[index].end());
        // Each copy after the first counts: a word given three times adds 2.
        plain.Repeated += static_cast<int>(lower[index].size() - plain.Words[index].size());
    }
    return plain;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The last line may lack a newline, hence the 1. In UTF-16 a newline also holds this byte, so
    // the bound is never too low, though other characters may raise it.
    const qsizetype lines = bytes.count('\n') + 1;
    // Asks for every left-out line by name, which the comparison of Count with Named below relies
    // on.
    const WordList list = ParseWordList(bytes, EveryLineNamed);
    for (std::size_t group = 0; group < LeftOutGroups; ++group) {
        const auto why = static_cast<LeftOutWhy>(group);
        Check(list.Group(why).Count == std::ssize(list.Group(why).Named));
        for (const LeftOutLine& line : list.Group(why).Named) {
            Check(line.Number >= 1 && line.Number <= lines);
            Check(!line.Text.isEmpty());
            Check(why == LeftOutWhy::NotAWord ? !line.Offending.isEmpty() : line.Letters > 0);
        }
    }

    // Uses the encoding the parser chose, so what is compared is the reading, not that choice.
    const PlainReading plain = ReadPlainly(bytes, list.Encoding);
    Check(plain.Repeated == list.Repeated);
    for (std::size_t group = 0; group < LeftOutGroups; ++group)
        Check(plain.Counts[group] == list.LeftOut[group].Count);

    QString again;
    for (Difficulty difficulty : AllDifficulties) {
        const std::string& words = list.Words[DifficultyIndex(difficulty)];
        const auto letters = static_cast<size_t>(WordLength(difficulty));
        Check(words.size() % letters == 0);
        // Equal counts, strictly rising order and each word found in the plain set together prove
        // that both readings hold the same words.
        Check(words.size() / letters == plain.Words[DifficultyIndex(difficulty)].size());
        for (size_t at = 0; at < words.size(); at += letters) {
            const std::string_view word(words.data() + at, letters);
            for (char letter : word) {
                Check(LetterCharacter(letter) != u'\0');
                // In lowercase no word can be taken for a name when the list is read again.
                again.append(QChar(LetterCharacter(letter)).toLower());
            }
            Check(at == 0 || InAlphabeticalOrder(
                                 std::string_view(words.data() + at - letters, letters), word));
            Check(plain.Words[DifficultyIndex(difficulty)].contains(std::string(word)));
            again.append(u'\n');
        }
    }
    QByteArray utf16("\xFF\xFE");
    // Low byte first, to match the mark: ą, U+0105, is written as 05 01.
    for (QChar c : again)
        utf16.append(static_cast<char>(c.unicode() & 0xFF))
            .append(static_cast<char>(c.unicode() >> 8));
    for (const QByteArray& written : {again.toUtf8(), utf16}) {
        const WordList reread = ParseWordList(written);
        Check(reread.Words == list.Words && reread.Repeated == 0);
        for (const LeftOutGroup& group : reread.LeftOut)
            Check(group.Count == 0);
    }
    return 0;
}
