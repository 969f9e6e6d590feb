#pragma once
// What the benchmarks see of a program through the X server: windows mapped, pixels on the
// screen and the answers to a window manager's ping, timed on one clock.
#include <X11/Xlib.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

using BenchClock = std::chrono::steady_clock;

double MillisecondsSince(BenchClock::time_point start);

// The first, second and third quartiles and the extremes of a set of timings.
struct Spread {
    double Low, Q1, Median, Q3, High;
};
Spread SpreadOf(std::vector<double> values);
std::string LoadAverage();
double ResidentMiB(int pid);
// Starts a program in a new empty directory of its own; exits the bench when it cannot.
int StartProgram(const char* path);
void StopProgram(int pid);

class XProbe {
public:
    XProbe();
    ~XProbe();
    XProbe(const XProbe&) = delete;
    XProbe& operator=(const XProbe&) = delete;

    Display* Connection() const { return Dpy; }
    // Forgets events and answers of an earlier program.
    void Reset();
    // The window with the title once it is mapped, or None after the timeout.
    Window WaitForMap(const std::string& title, BenchClock::time_point start);
    // The window's pixels as a hash; 0 while they cannot be read.
    size_t Pixels(Window window);
    struct Settled {
        double FirstSeenMs = 0; // when the final image was first seen
        double AnsweredMs = 0;  // when the ping sent at that moment was answered, if asked
        size_t Image = 0;
    };
    // Watches the window until its pixels differ from `before` and then stay unchanged for
    // `settleMs`. With `ping`, a ping goes to the window each time its pixels change.
    Settled WaitForSettledPixels(Window window, BenchClock::time_point start, size_t before,
                                 double settleMs, bool ping);
    void Wait(double milliseconds);

private:
    Window Drain(const std::string& title, BenchClock::time_point start);
    void SendPing(Window window, long serial);

    Display* Dpy;
    Window Root;
    Atom Protocols;
    Atom Ping;
    std::map<long, double> Answers; // ping serial -> when it was answered
};
