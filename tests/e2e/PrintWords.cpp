// The first puzzle words of a game started in a given calendar second, for the end-to-end tests
// that must know what to type: a test that starts the game within one second names that second,
// and this prints the Easy, Medium and Hard words on one line, separated by spaces, drawn by the
// game's own draw exactly as each game window draws its first word when it is made.
#include "game/WordDraw.h"
#include "game/WordTable.h"
#include "toolkit/Runtime.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    char* end = nullptr;
    errno = 0;
    const long long second = argc == 2 ? std::strtoll(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || errno != 0) {
        std::fprintf(stderr, "usage: %s SECOND (the calendar second the game was started in)\n",
                     argv[0]);
        return 2;
    }
    Runtime::SetClockForTesting([second] { return static_cast<std::time_t>(second); });
    const char* separator = "";
    for (Difficulty difficulty : AllDifficulties) {
        UsedWordList used;
        const std::string_view word = WordOf(difficulty, DrawNextWord(used));
        std::printf("%s%.*s", separator, static_cast<int>(word.size()), word.data());
        separator = " ";
    }
    std::printf("\n");
    return 0;
}
