#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <QString>

#include <variant>

// The name of the list the game looks for in its score folder.
inline constexpr char ScoreFolderWordList[] = "slowa.txt";

// --words FILE: reads the list before anything needs a display and reports on standard error,
// in the player's language, which difficulties play which words and what was left out, naming
// every line left out with `allLeftOut`. The words each difficulty plays, or the exit status 2
// when the file cannot be read as a list.
std::variant<AllGameWords, int> PlayWordsFile(const QString& path, bool allLeftOut);

// Without --words: the score folder's list, when the working directory (the score folder by
// now) holds one. The same report, in Polish as every window is, comes in one message window
// whenever a line was left out or a difficulty keeps its own words, and so does whatever keeps
// the file from being read. The words each difficulty plays; without a list, one try to open it
// and every difficulty's own words.
AllGameWords PlayScoreFolderWords();
