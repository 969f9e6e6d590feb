// Arbitrary bytes as a player's word list. Whatever they hold, nothing may read out of bounds,
// every word kept must fill its difficulty's boxes with letters only (A to Z and the nine Polish
// letters, one byte each), each once and in the order of the alphabet, every refused line must be
// told with a number within the file, and the words kept, written back as a list in UTF-8 and in
// UTF-16, must read as exactly the same words with nothing refused.

#include "game/Letters.h"
#include "game/WordList.h"
#include "game/WordTable.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

constexpr std::u16string_view Alphabet = u"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

bool InAlphabeticalOrder(std::string_view before, std::string_view after) {
    return std::lexicographical_compare(
        before.begin(), before.end(), after.begin(), after.end(), [](char a, char b) {
            return Alphabet.find(LetterCharacter(a)) < Alphabet.find(LetterCharacter(b));
        });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lines = bytes.count('\n') + 1;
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

    QString again;
    for (Difficulty difficulty : AllDifficulties) {
        const std::string& words = list.Words[DifficultyIndex(difficulty)];
        const auto letters = static_cast<size_t>(WordLength(difficulty));
        Check(words.size() % letters == 0);
        for (size_t at = 0; at < words.size(); at += letters) {
            const std::string_view word(words.data() + at, letters);
            for (char letter : word) {
                Check(LetterCharacter(letter) != u'\0');
                again.append(QChar(LetterCharacter(letter)).toLower());
            }
            Check(at == 0 || InAlphabeticalOrder(
                                 std::string_view(words.data() + at - letters, letters), word));
            again.append(u'\n');
        }
    }
    QByteArray utf16("\xFF\xFE");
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
