#include "toolkit/Activation.h"

#include <algorithm>

void TActivationRule::Requested(const void* window, bool reportFollows) {
    Forget(window);
    if (reportFollows)
        Pending.push_back(window);
}

bool TActivationRule::Reported(const void* window) {
    const auto it = std::find(Pending.begin(), Pending.end(), window);
    if (it == Pending.end()) {
        // Whatever the program asked before, the window system has handled the player's switch
        // after it; a later report for one of those windows is the window system's real state.
        Pending.clear();
        return true;
    }
    Pending.erase(Pending.begin(), it + 1);
    return false;
}

void TActivationRule::Forget(const void* window) {
    Pending.erase(std::remove(Pending.begin(), Pending.end(), window), Pending.end());
}
