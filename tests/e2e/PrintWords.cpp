// The puzzle words as the game has them, for the end-to-end tests that must know what to type:
// one line per word number, from 1 to 26, the Easy, Medium and Hard words separated by spaces.
#include "game/WordTable.h"

#include <cstdio>

int main() {
    for (int number = 1; number <= WordsPerTable; ++number) {
        const char* separator = "";
        for (Difficulty difficulty : AllDifficulties) {
            const std::string_view word = WordOf(difficulty, number);
            std::printf("%s%.*s", separator, static_cast<int>(word.size()), word.data());
            separator = " ";
        }
        std::printf("\n");
    }
    return 0;
}
