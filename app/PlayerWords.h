#pragma once

#include "common/Difficulty.h"
#include "game/WordTable.h"

#include <QString>

#include <variant>

// The name of the list the game looks for in its score folder.
inline constexpr char ScoreFolderWordList[] = "slowa.txt";

// --words FILE: reads the list before anything needs a display and tells each refused line and
// which difficulties play which words on standard error. The words each difficulty plays, or the
// exit status 2 when the file cannot be read as a list.
std::variant<AllGameWords, int> PlayWordsFile(const QString& path);

// Without --words: the score folder's list, when the working directory (the score folder by
// now) holds one. Whatever keeps a difficulty from it is told in one message window. The words
// each difficulty plays; without a list, one try to open it and every difficulty's own words.
AllGameWords PlayScoreFolderWords();
