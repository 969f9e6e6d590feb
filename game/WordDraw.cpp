#include "game/WordDraw.h"

#include "game/WordTable.h"
#include "toolkit/Runtime.h"

#include <algorithm>

int DrawNextWord(UsedWordList& used, int words) {
    Runtime::Seed(static_cast<unsigned>(Runtime::CalendarSeconds()));
    int number = 0;
    do
        number = Runtime::NextRandom() % words + 1;
    while (std::find(used.Numbers.begin(), used.Numbers.end(), number) != used.Numbers.end());
    if (used.Count < 0 || used.Count >= UsedWordList::Slots) {
        used.Numbers.fill(0);
        used.Count = 0;
    }
    used.Numbers[used.Count++] = number;
    return number;
}
