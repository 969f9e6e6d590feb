// Arbitrary bytes as a player's word list. Whatever they hold, nothing may read out of bounds,
// every word kept must fill its difficulty's boxes with A to Z only, each once and in order,
// every refused line must be told with a number within the file, and the words kept, written
// back as a list, must read as exactly the same words with nothing refused.

#include "game/WordList.h"
#include "game/WordTable.h"

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lines = bytes.count('\n') + 1;
    int told = 0;
    const WordList list = ParseWordList(bytes, [&](const RefusedLine& line) {
        Check(line.Number >= 1 && line.Number <= lines);
        Check(!line.Text.isEmpty());
        Check(line.Why == RefusedWhy::Length ? line.Length > 0 : !line.Offending.isEmpty());
        ++told;
    });
    Check(told == list.Refused);

    QByteArray again;
    for (Difficulty difficulty : AllDifficulties) {
        const std::string& words = list.Words[DifficultyIndex(difficulty)];
        const auto letters = static_cast<size_t>(WordLength(difficulty));
        Check(words.size() % letters == 0);
        for (size_t at = 0; at < words.size(); at += letters) {
            const std::string_view word(words.data() + at, letters);
            for (char letter : word)
                Check(letter >= 'A' && letter <= 'Z');
            Check(at == 0 || std::string_view(words.data() + at - letters, letters) < word);
            again.append(word.data(), static_cast<qsizetype>(letters)).append('\n');
        }
    }
    const WordList reread = ParseWordList(again.toLower());
    Check(reread.Words == list.Words && reread.Refused == 0 && reread.Repeated == 0);
    return 0;
}
