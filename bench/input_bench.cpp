// The game as a player meets it after start-up, timed on the screen: a key press until the
// changed board is painted, and a click until the next window is painted. Input goes in as real
// device events through the X server's test extension.
//   input_bench GAME [PRESSES]
#include "XProbe.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Long enough that a second repaint of the same change is caught as part of it.
constexpr double SettleMs = 60;
// A guess that no word holds: every press adds one piece of the gallows.
constexpr KeySym Miss = XK_q;
// The eleven pieces are drawn by the first eleven misses; the twelfth would lose the game.
constexpr int MissesPerGame = 11;

const std::string MenuTitle = "Quellow";
const std::string DifficultyTitle = "Poziom Trudnosci";
const std::string EasyTitle = "Nowa Gra << \xC5\x81"
                              "atwy >>";

struct Point {
    int X, Y;
};
constexpr Point NewGame{199, 96};     // NOWA GRA on the main menu
constexpr Point Easy{111, 88};        // ŁATWY on the difficulty window
constexpr Point BackToMenu{111, 224}; // POWRÓT on the difficulty window

class Player {
public:
    explicit Player(XProbe& probe) : Probe(probe), Dpy(probe.Connection()) {}

    void Click(Window window, Point at) {
        XWarpPointer(Dpy, None, window, 0, 0, 0, 0, at.X, at.Y);
        XSync(Dpy, False);
        XTestFakeButtonEvent(Dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(Dpy, 1, False, CurrentTime);
        XFlush(Dpy);
    }

    void Press(KeySym key) {
        const KeyCode code = XKeysymToKeycode(Dpy, key);
        XTestFakeKeyEvent(Dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(Dpy, code, False, CurrentTime);
        XFlush(Dpy);
    }

    void Focus(Window window) {
        XSetInputFocus(Dpy, window, RevertToParent, CurrentTime);
        XSync(Dpy, False);
    }

    // A click, timed until the window it opens has been painted; returns that window.
    Window ClickToWindow(Window from, Point at, const std::string& title,
                         std::vector<double>* times) {
        Probe.Reset();
        const auto start = BenchClock::now();
        Click(from, at);
        const Window next = Probe.WaitForMap(title, start);
        if (next == None) {
            std::fprintf(stderr, "no window \"%s\" after a click\n", title.c_str());
            std::exit(2);
        }
        const XProbe::Settled paint = Probe.WaitForSettledPixels(next, start, 0, SettleMs, false);
        if (times != nullptr)
            times->push_back(paint.FirstSeenMs);
        return next;
    }

    // A key press, timed until the board it changes has been painted.
    void KeyToPixels(Window window, std::vector<double>& times) {
        const size_t before = Probe.Pixels(window);
        Probe.Reset();
        const auto start = BenchClock::now();
        Press(Miss);
        times.push_back(
            Probe.WaitForSettledPixels(window, start, before, SettleMs, false).FirstSeenMs);
    }

    // Closes the window as a window manager would when the player closes it.
    void Close(Window window) {
        const Atom protocols = XInternAtom(Dpy, "WM_PROTOCOLS", False);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(Dpy, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(Dpy, window, False, NoEventMask, &event);
        XFlush(Dpy);
    }

private:
    XProbe& Probe;
    Display* Dpy;
};

void Print(const char* what, const std::vector<double>& times) {
    const Spread s = SpreadOf(times);
    std::printf("%-22s median %6.2f ms (quartiles %.2f-%.2f, range %.2f-%.2f, %zu times)\n", what,
                s.Median, s.Q1, s.Q3, s.Low, s.High, times.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s GAME [PRESSES]\n", argv[0]);
        return 2;
    }
    const int presses = std::max(1, argc > 2 ? std::atoi(argv[2]) : 100);
    XProbe probe;
    int event, error, major, minor;
    if (!XTestQueryExtension(probe.Connection(), &event, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no test extension\n");
        return 2;
    }
    Player player(probe);
    const std::string loadBefore = LoadAverage();
    const auto start = BenchClock::now();
    const int pid = StartProgram(argv[1]);
    Window menu = probe.WaitForMap(MenuTitle, start);
    if (menu == None) {
        StopProgram(pid);
        std::fprintf(stderr, "no main menu\n");
        return 2;
    }
    probe.WaitForSettledPixels(menu, start, 0, 300, true);

    std::vector<double> keys, clicks;
    while (static_cast<int>(keys.size()) < presses) {
        const Window difficulty = player.ClickToWindow(menu, NewGame, DifficultyTitle, &clicks);
        menu = player.ClickToWindow(difficulty, BackToMenu, MenuTitle, &clicks);
        const Window again = player.ClickToWindow(menu, NewGame, DifficultyTitle, &clicks);
        const Window game = player.ClickToWindow(again, Easy, EasyTitle, &clicks);
        player.Focus(game);
        for (int miss = 0; miss < MissesPerGame && static_cast<int>(keys.size()) < presses; ++miss)
            player.KeyToPixels(game, keys);
        // Closing the game window leads back to the main menu and empties the board.
        player.Close(game);
        menu = probe.WaitForMap(MenuTitle, BenchClock::now());
        probe.WaitForSettledPixels(menu, BenchClock::now(), 0, SettleMs, true);
    }
    StopProgram(pid);

    std::printf("load average before: %s, after: %s\n", loadBefore.c_str(), LoadAverage().c_str());
    Print("key to changed board", keys);
    Print("click to next window", clicks);
    return 0;
}
