#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The installed game's score folder, by the XDG rules: "wradolenka" in $XDG_DATA_HOME, or in
// ~/.local/share. Empty when no home folder can be found.
QString PlayerScoreFolder();

// Makes this copy's score folder the working directory and holds its lock, so that two copies
// never overwrite each other's hand-off or table. A working directory that holds a high-score
// table is the score folder as it is; otherwise the player's folder is made and given the
// initial tables it lacks. Null, after telling the player why, when the game must not run; the
// lock is held as long as the result lives.
std::unique_ptr<QLockFile> OpenScoreFolder();
