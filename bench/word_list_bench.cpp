// A player's word list of a million lines: read from a file, checked line by line and put in
// play, and the memory the words kept take. The targets: under 50 ms warm and under 0.1 s in a
// fresh process, on one core, and under 16 MiB for a million words.
#include "ScratchFolder.h"
#include "game/WordList.h"
#include "game/WordTable.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int Lines = 1'000'000;

// Words of 5, 6 and 7 letters in mixed case, in UTF-8, each letter one of the nine Polish letters
// one time in eight (so that more than half the words hold one), Windows line ends on some, a
// comment now and then, one line in a thousand that is refused and one a word written with a
// combining mark, as a list gathered from several sources would be.
QByteArray MillionLines() {
    static constexpr const char* Polish[][2] = {{"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"},
                                                {"Ł", "ł"}, {"Ń", "ń"}, {"Ó", "ó"},
                                                {"Ś", "ś"}, {"Ź", "ź"}, {"Ż", "ż"}};
    std::mt19937 generator(24);
    std::uniform_int_distribution<int> length(5, 7);
    std::uniform_int_distribution<int> eighth(0, 7);
    std::uniform_int_distribution<int> latin(0, 25);
    std::uniform_int_distribution<int> polish(0, 8);
    QByteArray bytes;
    bytes.reserve(Lines * 10);
    for (int line = 0; line < Lines; ++line) {
        if (line % 1000 == 999) {
            bytes += line % 2000 == 999 ? "# a comment\n" : "crème\n";
            continue;
        }
        if (line % 1000 == 499) {
            bytes += "z\u0307o\u0301\u0142wik\n";
            continue;
        }
        const int letters = length(generator);
        for (int i = 0; i < letters; ++i) {
            if (eighth(generator) == 0)
                bytes += Polish[polish(generator)][i == 0 ? 0 : 1];
            else
                bytes += static_cast<char>((i == 0 ? 'A' : 'a') + latin(generator));
        }
        bytes += line % 3 == 0 ? "\r\n" : "\n";
    }
    return bytes;
}

// The file read, every line checked, the words sorted, repeats removed and put in play.
void BM_MillionLineFile(benchmark::State& state) {
    const ScratchFolder folder;
    QFile file(QStringLiteral("slowa.txt"));
    if (!folder.Entered() || !file.open(QIODevice::WriteOnly) || file.write(MillionLines()) < 0) {
        state.SkipWithError("cannot write the list");
        return;
    }
    file.close();
    int words = 0;
    for (auto _ : state) {
        WordFile read = ReadWordFile(QStringLiteral("slowa.txt"));
        words = 0;
        for (Difficulty difficulty : AllDifficulties)
            words += read.Words.Count(difficulty);
        benchmark::DoNotOptimize(PlayWordList(std::move(read.Words)));
    }
    state.counters["words"] = words;
}
BENCHMARK(BM_MillionLineFile)->Unit(benchmark::kMillisecond);

// The memory the words in play keep, once the file's bytes and the sort's codes are gone: the
// words packed at their lengths, a byte a letter.
void BM_MillionWordsKept(benchmark::State& state) {
    const QByteArray bytes = MillionLines();
    double kept = 0;
    for (auto _ : state) {
        const AllGameWords played = PlayWordList(ParseWordList(bytes));
        kept = 0;
        for (const GameWords& words : played)
            kept += static_cast<double>(words.Count()) * WordLength(words.Of());
    }
    state.counters["kept_MiB"] = kept / (1 << 20);
}
BENCHMARK(BM_MillionWordsKept)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
