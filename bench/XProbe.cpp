/*
 * Starts a program in a scratch folder and times it from outside, through an X connection of the
 * bench's own. The probe polls: Drain takes events off the queue, Pixels hashes what a window
 * shows, and Wait sleeps briefly between rounds. Times count from the start the caller passes in.
 * The running program's pid and folder are globals, so one program runs at a time, and StopProgram
 * comes before the next StartProgram.
 */
#include "XProbe.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double TimeoutSeconds = 20;

// A window vanishing between two requests must not end the bench.
int IgnoreXErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would exit the process; with this one a failed request shows only in
    // its return value.
    return 0;
}

// The title as the program set it in UTF-8, or else in Latin-1.
std::string WindowName(Display* display, Window window) {
    static const Atom NetName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom Utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(display, window, NetName, 0, 1024, False, Utf8, &type, &format, &count,
                           &left, &data) == Success &&
        data != nullptr) {
        if (type == Utf8 && format == 8)
            result.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        if (!result.empty())
            return result;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

// Interpolates between the two nearest ranks; the values must be sorted and not empty. For 10, 20,
// 30, 40 and q = 0.25 the position is 0.75, which gives 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
    const double at = q * static_cast<double>(sorted.size() - 1);
    const size_t below = static_cast<size_t>(at);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// The program under test, stopped when the bench ends early.
int Running = 0;
char RunningDir[64];

void StopRunning() {
    if (Running > 0)
        StopProgram(Running);
}

} // namespace

double MillisecondsSince(BenchClock::time_point start) {
    return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

Spread SpreadOf(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values.front(), Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75),
            values.back()};
}

std::string LoadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

double ResidentMiB(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    // A line "VmRSS: 20480 kB" gives 20, as atof skips the spaces and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

int StartProgram(const char* path) {
    char program[PATH_MAX];
    // The child changes directory before it runs the program, so a relative path must be resolved
    // here.
    if (realpath(path, program) == nullptr) {
        std::fprintf(stderr, "no program %s\n", path);
        std::exit(2);
    }
    // mkdtemp writes over the X's, so the template is copied afresh for each start.
    std::strcpy(RunningDir, "/tmp/wradolenka-bench-XXXXXX");
    if (mkdtemp(RunningDir) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    // A player's score folder after the first start, with the initial tables, and no file of
    // an earlier run. The program starts beside it, in a folder that holds no table, so the
    // game finds its folder as an installed one does.
    const std::filesystem::path scores = std::filesystem::path(RunningDir) / "wradolenka";
    std::error_code error;
    std::filesystem::create_directory(scores, error);
    for (const char* name : {"High1.txt", "High2.txt", "High3.txt"})
        std::filesystem::copy_file(std::filesystem::path(WRADOLENKA_ASSETS "/scores") / name,
                                   scores / name, error);
    const pid_t pid = fork();
    // The child leaves by _exit, or it would run the bench's own exit handlers.
    if (pid == 0) {
        if (chdir(RunningDir) != 0 || setenv("XDG_DATA_HOME", RunningDir, 1) != 0)
            _exit(127);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    // Running is 0 only before the first start, since StopProgram leaves -1, so the handler is
    // registered at most once.
    if (Running == 0 && pid > 0)
        std::atexit(StopRunning);
    Running = pid;
    return pid;
}

void StopProgram(int pid) {
    kill(pid, SIGTERM);
    // Waits for the process to end, so that it cannot write to the folder during its removal.
    waitpid(pid, nullptr, 0);
    if (pid == Running) {
        Running = -1;
        std::error_code ignored;
        std::filesystem::remove_all(RunningDir, ignored);
    }
}

XProbe::XProbe() : Dpy(XOpenDisplay(nullptr)) {
    if (Dpy == nullptr) {
        std::fprintf(stderr, "no X display\n");
        std::exit(2);
    }
    XSetErrorHandler(IgnoreXErrors);
    Root = DefaultRootWindow(Dpy);
    Protocols = XInternAtom(Dpy, "WM_PROTOCOLS", False);
    Ping = XInternAtom(Dpy, "_NET_WM_PING", False);
    // Map notifications of top-level windows, and the ping answers, which go to the root.
    XSelectInput(Dpy, Root, SubstructureNotifyMask | StructureNotifyMask);
}

XProbe::~XProbe() {
    XCloseDisplay(Dpy);
}

void XProbe::Reset() {
    // Discards all events received so far. Ping serials restart at 1 in each WaitForSettledPixels,
    // so an old answer would pass for a new one.
    XSync(Dpy, True);
    Answers.clear();
}

void XProbe::Wait(double milliseconds) {
    // Sleeps on the connection's socket, so arriving data ends the wait early. The time must stay
    // below 1000 ms, as it all goes into the microseconds.
    const int fd = ConnectionNumber(Dpy);
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval wait{0, static_cast<suseconds_t>(milliseconds * 1000)};
    select(fd + 1, &fds, nullptr, nullptr, &wait);
}

// Empties the queue without blocking and returns the last window mapped under the title. With an
// empty title, maps are dropped and a later WaitForMap misses them. An answer is timed when read
// here, so callers must return often.
Window XProbe::Drain(const std::string& title, BenchClock::time_point start) {
    Window mapped = None;
    while (XPending(Dpy) > 0) {
        XEvent event;
        XNextEvent(Dpy, &event);
        if (event.type == MapNotify && !title.empty() &&
            WindowName(Dpy, event.xmap.window) == title)
            mapped = event.xmap.window;
        else if (event.type == ClientMessage && event.xclient.message_type == Protocols &&
                 static_cast<Atom>(event.xclient.data.l[0]) == Ping && event.xclient.window == Root)
            Answers.emplace(event.xclient.data.l[1], MillisecondsSince(start));
    }
    return mapped;
}

Window XProbe::WaitForMap(const std::string& title, BenchClock::time_point start) {
    const auto deadline = start + std::chrono::duration<double>(TimeoutSeconds);
    while (BenchClock::now() < deadline) {
        if (const Window window = Drain(title, start); window != None)
            return window;
        Wait(0.5);
    }
    return None;
}

// The serial travels in the timestamp field, which the client sends back unchanged to the root
// window, where Drain picks it up.
void XProbe::SendPing(Window window, long serial) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(Ping);
    event.xclient.data.l[1] = serial;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(Dpy, window, False, NoEventMask, &event);
    XFlush(Dpy);
}

size_t XProbe::Pixels(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(Dpy, window, &attributes) || attributes.map_state != IsViewable)
        return 0;
    XImage* image =
        XGetImage(Dpy, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return 0;
    const std::string_view bytes(image->data,
                                 static_cast<size_t>(image->bytes_per_line) * image->height);
    const size_t hash = std::hash<std::string_view>{}(bytes) ^
                        (static_cast<size_t>(attributes.width) << 32) ^
                        static_cast<size_t>(attributes.height);
    XDestroyImage(image);
    // Zero is kept for a window that cannot be read.
    return hash == 0 ? 1 : hash;
}

// Each change restarts the settling time. If the last change is seen at 130 ms and settleMs is
// 200, the call returns at 330 ms or later but reports 130. An unreadable window has Image 0,
// which never counts as settled.
XProbe::Settled XProbe::WaitForSettledPixels(Window window, BenchClock::time_point start,
                                             size_t before, double settleMs, bool ping) {
    const auto deadline = start + std::chrono::duration<double>(TimeoutSeconds);
    Settled result;
    size_t last = before;
    long serial = 0;
    long serialAtFirstSeen = 0;
    while (BenchClock::now() < deadline) {
        Drain({}, start);
        const size_t image = Pixels(window);
        const double now = MillisecondsSince(start);
        if (image != last) {
            last = image;
            result.FirstSeenMs = now;
            result.Image = image;
            if (ping) {
                // Only the ping for the latest image counts; answers for earlier images are
                // ignored.
                serialAtFirstSeen = ++serial;
                SendPing(window, serial);
            }
        } else if (result.Image != 0 && now - result.FirstSeenMs >= settleMs &&
                   (!ping || Answers.count(serialAtFirstSeen))) {
            if (ping)
                result.AnsweredMs = Answers[serialAtFirstSeen];
            return result;
        }
        // The requests in Pixels may have moved events into Xlib's queue, where select cannot see
        // them; the short wait bounds that delay.
        Wait(0.5);
    }
    std::fprintf(stderr, "the window's pixels never settled\n");
    std::exit(2);
}
