// A player's word list of a million lines: read from a file, checked line by line and put in
// play, and the memory the words kept take. The targets: under 50 ms warm and under 0.1 s in a
// fresh process, on one core, and under 16 MiB for a million words. And the system's Polish
// dictionary read, checked and put in play in at most three times the processor time that
// counting its lines takes (wc -l), the two measured side by side.
#include "ScratchFolder.h"
#include "game/WordList.h"
#include "game/WordTable.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Lines = 1'000'000;

// Words of 5, 6 and 7 letters in lower case, one in twenty a name with a capital (left out), in
// UTF-8, each letter one of the nine Polish letters one time in eight (so that more than half the
// words hold one), Windows line ends on some, a comment now and then, one line in a thousand that
// is refused and one a word written with a combining mark, as a list gathered from several
// sources would be.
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
        const bool name = line % 20 == 7;
        for (int i = 0; i < letters; ++i) {
            const bool capital = name && i == 0;
            if (eighth(generator) == 0)
                bytes += Polish[polish(generator)][capital ? 0 : 1];
            else
                bytes += static_cast<char>((capital ? 'A' : 'a') + latin(generator));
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

constexpr const char* Dictionary = "/usr/share/dict/polish";

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The processor time, user and system, of `wc -l` on the file; negative when it cannot run.
double LineCountSeconds(const char* path) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    char wc[] = "wc", lines[] = "-l";
    char* arguments[] = {wc, lines, const_cast<char*>(path), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, "wc", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return -1;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Each iteration counts the dictionary's lines with wc -l, then reads it as a list; the
// iteration's time is the reading's, and `times_wc` the ratio of the two processor times.
void BM_DictionaryAgainstLineCount(benchmark::State& state) {
    if (!QFile::exists(QString::fromLatin1(Dictionary))) {
        state.SkipWithError("no /usr/share/dict/polish: install Debian's wpolish");
        return;
    }
    double reading = 0, counting = 0;
    int words = 0;
    for (auto _ : state) {
        const double wc = LineCountSeconds(Dictionary);
        if (wc < 0) {
            state.SkipWithError("wc -l did not run");
            return;
        }
        const double start = ThreadSeconds();
        WordFile read = ReadWordFile(QString::fromLatin1(Dictionary));
        words = 0;
        for (Difficulty difficulty : AllDifficulties)
            words += read.Words.Count(difficulty);
        benchmark::DoNotOptimize(PlayWordList(std::move(read.Words)));
        const double took = ThreadSeconds() - start;
        state.SetIterationTime(took);
        reading += took;
        counting += wc;
    }
    state.counters["words"] = words;
    state.counters["wc_ms"] = counting * 1e3 / static_cast<double>(state.iterations());
    state.counters["times_wc"] = reading / counting;
}
BENCHMARK(BM_DictionaryAgainstLineCount)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

BENCHMARK_MAIN();
