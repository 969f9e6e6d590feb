// Start-up of the game against a bare Qt program, run in turns on the same X display: the time
// from exec until the first window is mapped, and the resident memory once it is.
//   startup_bench GAME BARE [RUNS]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double Milliseconds;
    double ResidentMiB;
};

std::string WindowName(Display* display, Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display, window, &name) && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

double ResidentMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

bool WaitForMap(Display* display, const std::string& title, double timeoutSeconds) {
    const auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && WindowName(display, event.xmap.window) == title)
                return true;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval wait{0, 2000};
        select(fd + 1, &fds, nullptr, nullptr, &wait);
    }
    return false;
}

Sample Run(Display* display, const char* path, const std::string& title) {
    // The program starts in a directory of its own, so it is named absolutely.
    char program[PATH_MAX];
    if (realpath(path, program) == nullptr) {
        std::fprintf(stderr, "no program %s\n", path);
        std::exit(2);
    }
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        char dir[] = "/tmp/startup-bench-XXXXXX";
        if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
            _exit(127);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    const bool mapped = WaitForMap(display, title, 20);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // Let the first paint finish before reading the memory it took.
    usleep(300000);
    const double rss = ResidentMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    if (!mapped) {
        std::fprintf(stderr, "%s showed no window \"%s\"\n", program, title.c_str());
        std::exit(2);
    }
    return {ms, rss};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s GAME BARE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 15;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    // One warm-up each, so that the first measured run does not pay for a cold disk cache.
    Run(display, argv[1], "Quellow");
    Run(display, argv[2], "Bare");
    std::vector<double> gameMs, bareMs, gameRss, bareRss;
    for (int i = 0; i < runs; ++i) {
        const Sample game = Run(display, argv[1], "Quellow");
        const Sample bare = Run(display, argv[2], "Bare");
        gameMs.push_back(game.Milliseconds);
        gameRss.push_back(game.ResidentMiB);
        bareMs.push_back(bare.Milliseconds);
        bareRss.push_back(bare.ResidentMiB);
    }
    XCloseDisplay(display);

    const double ratio = Median(gameMs) / Median(bareMs);
    std::printf("runs in turns:         %d each\n", runs);
    std::printf("game start-up median:  %.1f ms\n", Median(gameMs));
    std::printf("bare Qt start-up:      %.1f ms\n", Median(bareMs));
    std::printf("start-up ratio:        %.2f (target at most 1.50)\n", ratio);
    std::printf("game resident memory:  %.1f MiB (target under 40 MiB)\n", Median(gameRss));
    std::printf("bare resident memory:  %.1f MiB\n", Median(bareRss));
    const bool met = ratio <= 1.5 && Median(gameRss) < 40;
    std::printf("%s\n", met ? "targets met" : "targets MISSED");
    return met ? 0 : 1;
}
