#pragma once

#include <vector>

// Tells the window system's reports of an active window that answer the program's own requests
// from the player's own switches (a title-bar or task-bar click, Alt+Tab).
//
// The window system answers requests in the order they were made, so a report for a window the
// program asked for is the answer to that request: it confirms the request if it was the last
// one, and is stale if a later request is still on its way, in which case it must not undo the
// later activation. A report for a window with no request outstanding can only come from the
// player. Requests answered or overtaken are forgotten, so no old request can swallow a later
// switch of the player's.
class TActivationRule {
public:
    // The program asked for `window`. Where the window system has it active already no report
    // follows, and nothing is recorded.
    void Requested(const void* window, bool reportFollows);
    // The window system reports `window` active; true when that is the player's own switch.
    bool Reported(const void* window);
    // A hidden window's request will be answered, if at all, for a window that is gone.
    void Forget(const void* window);

private:
    std::vector<const void*> Pending; // oldest first, each window at most once
};
