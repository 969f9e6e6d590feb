#pragma once

#include <optional>

// Answers --help and --version, puts the list of --words in play and refuses what the game does
// not take, before anything needs a display. The exit status when the program is to end here;
// nothing when the game is to start. Qt's own options (-platform, -display, -style and the like)
// are left for QApplication.
std::optional<int> AnswerCommandLine(int argc, char** argv);
