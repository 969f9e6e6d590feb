// One save (hand-off read, table read, top-three rule, table rewrite), a save that does not
// rank (reads only), and the high-score viewer's activation (three files read, eighteen labels).
#include "ScratchFolder.h"
#include "scores/HighScoreWindow.h"
#include "scores/ScoreFiles.h"

#include <QApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The viewer is a window, so the runs need Qt, on the offscreen platform; the score files go
// to a scratch working directory, not beside the benchmark.
class ScratchProgram {
public:
    ScratchProgram() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QtApplication = std::make_unique<QApplication>(Argc, Argv);
    }

private:
    int Argc = 1;
    char Name[13] = "scores_bench";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QApplication> QtApplication;
    ScratchFolder Scratch;
};

void EnsureScratchProgram() {
    static ScratchProgram program;
}

const ScoreTable Stored = {
    ScoreEntry{"Zdzis\xB3\x61w \xAF\xF3\xB3\xE6", "300"},
    ScoreEntry{"Ma\xB3gorzata Wi\x9Cniewska", "150"},
    ScoreEntry{"Anonim", "0"},
};

// Puts a table in place the way the installation does: an existing file, rewritten.
void PutTable(Difficulty difficulty) {
    QFile file(QString::fromLatin1(HighScoreFileName(difficulty)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.close();
    WriteHighScores(difficulty, Stored);
}

void Save(benchmark::State& state) {
    EnsureScratchProgram();
    WriteHandOff("17");
    for (auto _ : state) {
        state.PauseTiming();
        PutTable(Difficulty::Easy);
        state.ResumeTiming();
        SaveScore(Difficulty::Easy, QStringLiteral("Świętosław Żółć"));
    }
}
BENCHMARK(Save)->Unit(benchmark::kMicrosecond);

void SaveThatDoesNotRank(benchmark::State& state) {
    EnsureScratchProgram();
    PutTable(Difficulty::Easy);
    WriteHandOff("0");
    for (auto _ : state)
        SaveScore(Difficulty::Easy, QStringLiteral("Ola"));
}
BENCHMARK(SaveThatDoesNotRank)->Unit(benchmark::kMicrosecond);

void ViewerActivation(benchmark::State& state) {
    EnsureScratchProgram();
    for (Difficulty difficulty : AllDifficulties)
        PutTable(difficulty);
    const auto viewer = std::make_unique<THighScoreWindow>();
    for (auto _ : state)
        viewer->FormActivate();
}
BENCHMARK(ViewerActivation)->Unit(benchmark::kMicrosecond);

} // namespace
