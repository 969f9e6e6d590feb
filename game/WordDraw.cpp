#include "game/WordDraw.h"

#include "game/WordTable.h"
#include "toolkit/Runtime.h"

#include <algorithm>
#include <numeric>
#include <utility>

int DrawNextWord(UsedWordList& used) {
    Runtime::Seed(static_cast<unsigned>(Runtime::CalendarSeconds()));
    int number = 0;
    do
        number = Runtime::NextRandom() % WordsPerTable + 1;
    while (std::find(used.Numbers.begin(), used.Numbers.end(), number) != used.Numbers.end());
    if (used.Count < 0 || used.Count >= UsedWordList::Slots) {
        used.Numbers.fill(0);
        used.Count = 0;
    }
    used.Numbers[used.Count++] = number;
    return number;
}

ListDraw::ListDraw(int words) : Generator(Runtime::FreshSeed()), Order(std::max(words, 1)) {
    std::iota(Order.begin(), Order.end(), 1);
}

// Fisher and Yates' shuffle, one place at a time: each draw takes a word at random from those
// this round has not drawn yet.
int ListDraw::Next() {
    const int words = static_cast<int>(Order.size());
    if (Drawn == words) {
        Drawn = 0;
        FirstRound = false;
    }
    // The last round's last word stands at the end; the new round's first draw leaves it there.
    const int last = Drawn == 0 && !FirstRound && words > 1 ? words - 2 : words - 1;
    std::uniform_int_distribution<int> pick(Drawn, last);
    std::swap(Order[static_cast<size_t>(Drawn)], Order[static_cast<size_t>(pick(Generator))]);
    return Order[static_cast<size_t>(Drawn++)];
}
