// Start-up of the game against a floor program, in interleaved pairs on the same X display.
// Each run is timed from exec until
//   mapped   the window with the given title is mapped,
//   painted  its pixels reach the image they then keep,
//   ready    the program answers an input (a window manager's ping, answered by its event loop)
//            sent the moment that final image was first seen;
// and the resident memory is read once the program is ready.
//   startup_bench GAME GAME_TITLE FLOOR FLOOR_TITLE [PAIRS]
#include "XProbe.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// How long the pixels must stay as they are before the paint counts as finished.
constexpr double SettleMs = 300;

struct Sample {
    double MappedMs, PaintedMs, ReadyMs, ResidentMiB;
};

Sample Run(XProbe& probe, const char* program, const std::string& title) {
    probe.Reset();
    const auto start = BenchClock::now();
    const int pid = StartProgram(program);
    const Window window = probe.WaitForMap(title, start);
    if (window == None) {
        StopProgram(pid);
        std::fprintf(stderr, "%s showed no window \"%s\"\n", program, title.c_str());
        std::exit(2);
    }
    const double mapped = MillisecondsSince(start);
    const XProbe::Settled paint = probe.WaitForSettledPixels(window, start, 0, SettleMs, true);
    const double rss = ResidentMiB(pid);
    StopProgram(pid);
    return {mapped, paint.FirstSeenMs, paint.AnsweredMs, rss};
}

void PrintRow(const char* what, const std::vector<double>& game, const std::vector<double>& floor,
              const char* unit, double target) {
    const Spread g = SpreadOf(game);
    const Spread f = SpreadOf(floor);
    const double ratio = g.Median / f.Median;
    std::printf("%-8s game  %7.1f %-3s (quartiles %.1f-%.1f, range %.1f-%.1f)\n", what, g.Median,
                unit, g.Q1, g.Q3, g.Low, g.High);
    std::printf("%-8s floor %7.1f %-3s (quartiles %.1f-%.1f, range %.1f-%.1f)\n", "", f.Median,
                unit, f.Q1, f.Q3, f.Low, f.High);
    if (target > 0)
        std::printf("%-8s ratio %.3f (target at most %.2f: %s)\n", "", ratio, target,
                    ratio <= target ? "met" : "missed");
    else
        std::printf("%-8s ratio %.3f\n", "", ratio);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s GAME GAME_TITLE FLOOR FLOOR_TITLE [PAIRS]\n", argv[0]);
        return 2;
    }
    const int pairs = std::max(1, argc > 5 ? std::atoi(argv[5]) : 15);
    XProbe probe;
    const std::string loadBefore = LoadAverage();

    // One warm-up each, so that the first measured run does not pay for a cold disk cache.
    Run(probe, argv[1], argv[2]);
    Run(probe, argv[3], argv[4]);
    std::vector<double> mapped[2], painted[2], ready[2], rss[2];
    for (int pair = 0; pair < pairs; ++pair)
        // Taking turns at going first keeps a drift in the machine's load from favouring one.
        for (int turn = 0; turn < 2; ++turn) {
            const int which = (pair + turn) % 2;
            const Sample s = Run(probe, argv[1 + 2 * which], argv[2 + 2 * which]);
            mapped[which].push_back(s.MappedMs);
            painted[which].push_back(s.PaintedMs);
            ready[which].push_back(s.ReadyMs);
            rss[which].push_back(s.ResidentMiB);
        }

    std::printf("interleaved pairs: %d (load average before: %s, after: %s)\n", pairs,
                loadBefore.c_str(), LoadAverage().c_str());
    PrintRow("mapped", mapped[0], mapped[1], "ms", 0);
    PrintRow("painted", painted[0], painted[1], "ms", 1.02);
    PrintRow("ready", ready[0], ready[1], "ms", 1.10);
    PrintRow("memory", rss[0], rss[1], "MiB", 1.05);
    return 0;
}
