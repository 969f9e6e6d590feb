// One key press handled by a game window (a hit, a miss, a hit that completes the word and draws
// the next one), a whole ten-word game played by keys, and the memory of 100,000 key presses.
#include "ScratchFolder.h"
#include "app/Startup.h"
#include "app/Windows.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "toolkit/Application.h"
#include "toolkit/Controls.h"
#include "toolkit/Runtime.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// The road a player's key takes: the window's key event, the guard, FormKeyPress.
void Press(TGameWindow* game, char letter) {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier,
                    QString(QChar::fromLatin1(letter)));
    QCoreApplication::sendEvent(game, &event);
}

char Lower(char letter) {
    return static_cast<char>(letter - 'A' + 'a');
}

// A word's letters without repeats, in lower case, as a player types them.
std::string KeysOf(std::string_view word) {
    std::string keys;
    for (char letter : word)
        if (keys.find(Lower(letter)) == std::string::npos)
            keys += Lower(letter);
    return keys;
}

// Back to the first level, as a game lost and started again would be.
void FirstLevelAgain(TGameWindow* game) {
    GameState state = game->Game().State();
    state.Level = FirstLevel;
    game->Restore(state);
}

TGameWindow* FreshGame() {
    TGameWindow* game = Windows().Of(Difficulty::Hard).Game;
    game->Show();
    FirstLevelAgain(game);
    game->ClearBoard();
    return game;
}

// The program's loop drains what a key leaves queued (repaints, deferred updates) before the next
// key; a benchmark that never returns to it would measure a growing queue instead.
void DrainQueue() {
    QCoreApplication::processEvents();
}

// Readies the board for the next measured key, outside the measured time.
template <class Setup> void BetweenKeys(benchmark::State& state, Setup setup) {
    state.PauseTiming();
    DrainQueue();
    setup();
    state.ResumeTiming();
}

long ResidentKiB() {
    long size = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void KeyHit(benchmark::State& state) {
    TGameWindow* game = FreshGame();
    const char letter = Lower(game->CurrentWordText()[0]);
    for (auto _ : state) {
        BetweenKeys(state, [game] { game->ClearBoard(); });
        Press(game, letter);
    }
}
BENCHMARK(KeyHit)->Repetitions(5)->ReportAggregatesOnly(true);

void KeyMiss(benchmark::State& state) {
    TGameWindow* game = FreshGame();
    for (auto _ : state) {
        if (!game->findChild<TImage*>("rightLeg")->isHidden())
            BetweenKeys(state, [game] { game->ClearBoard(); });
        Press(game, 'q');
    }
}
BENCHMARK(KeyMiss)->Repetitions(5)->ReportAggregatesOnly(true);

void KeyHitThatCompletesTheWord(benchmark::State& state) {
    TGameWindow* game = FreshGame();
    for (auto _ : state) {
        // Every box but those of the first letter is shown; that letter completes the word.
        BetweenKeys(state, [game] {
            GameState position = game->Game().State();
            position.Level = FirstLevel;
            const std::string_view word = game->CurrentWordText();
            for (int box = 0; box < game->BoxCount(); ++box)
                position.Shown[box] = word[box] != word[0] ? word[box] : '\0';
            game->Restore(position);
        });
        Press(game, Lower(game->CurrentWordText()[0]));
    }
}
BENCHMARK(KeyHitThatCompletesTheWord)->Repetitions(5)->ReportAggregatesOnly(true);

void TenWordGameByKeys(benchmark::State& state) {
    TGameWindow* game = FreshGame();
    for (auto _ : state) {
        BetweenKeys(state, [game] {
            FirstLevelAgain(game);
            GameState fresh = game->Game().State();
            fresh.Points = 0;
            game->Restore(fresh);
            game->ClearBoard();
        });
        for (int word = 0; word < 10; ++word) {
            for (char letter : KeysOf(game->CurrentWordText()))
                Press(game, letter);
        }
    }
}
BENCHMARK(TenWordGameByKeys)->Unit(benchmark::kMicrosecond);

// Hits, misses, completed words, losses and comebacks, in the proportions an alphabet gives.
void HundredThousandKeys(benchmark::State& state) {
    TGameWindow* game = FreshGame();
    auto pressMany = [game](int count) {
        for (int i = 0; i < count; ++i) {
            Press(game, static_cast<char>('a' + i % 26));
            if (!game->isVisible()) {
                Windows().Of(Difficulty::Easy).Lost->Hide();
                game->Show();
            }
            if (i % 1000 == 0)
                DrainQueue();
        }
    };
    // A first round decodes the pictures and grows the caches a long game needs; what the second
    // round adds would be a leak.
    pressMany(100000);
    const long before = ResidentKiB();
    for (auto _ : state)
        pressMany(100000);
    state.counters["rss_growth_kib"] = static_cast<double>(ResidentKiB() - before);
}
BENCHMARK(HundredThousandKeys)->Iterations(1)->Unit(benchmark::kMillisecond);

// Qt's notes about the offscreen platform would drown the results.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);
    QApplication qtApplication(argc, argv);
    // Hand-off writes land in a scratch directory, not beside the benchmark.
    ScratchFolder scratch;
    Runtime::SetClockForTesting([] { return std::time_t{1700000000}; });
    TApplication application;
    application.SetMessageSink([](TMessageKind, const QString&) {});
    StartToolkit(application);
    StartProgram(OwnWords());
    Windows().Of(Difficulty::Hard).Game->Hide();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
