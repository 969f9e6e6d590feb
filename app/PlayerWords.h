#pragma once

#include "common/Difficulty.h"

#include <QString>

#include <optional>
#include <vector>

// The name of the list the game looks for in its score folder.
inline constexpr char ScoreFolderWordList[] = "slowa.txt";

// --words FILE: reads the list before anything needs a display, tells each refused line and
// which difficulties play which words on standard error, and puts the list in play. Exit status
// 2 when the file cannot be read as a list; nothing when the game is to start.
std::optional<int> PlayWordsFile(const QString& path);

// Without --words: the score folder's list, when the working directory (the score folder by
// now) holds one. Whatever keeps a difficulty from it is told in one message window. The
// difficulties that now play the list, whose game windows must draw their first word afresh;
// without a list nothing is read and nothing changes.
std::vector<Difficulty> PlayScoreFolderWords();
