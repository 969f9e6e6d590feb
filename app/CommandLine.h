#pragma once

#include "game/WordTable.h"

#include <optional>

// What the command line leaves the program to do: end at once with a status, or start, on the
// words of --words when it named a list.
struct CommandLineAnswer {
    std::optional<int> ExitStatus = std::nullopt;
    std::optional<AllGameWords> Words = std::nullopt;
};

// Answers --help and --version, reads the list of --words and refuses what the game does not
// take, before anything needs a display. Qt's own options (-platform, -display, -style and the
// like) are left for QApplication.
CommandLineAnswer AnswerCommandLine(int argc, char** argv);
