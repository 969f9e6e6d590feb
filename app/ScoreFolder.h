#pragma once

#include <QLockFile>

#include <memory>

struct TScoreFolderCheck {
    bool CodePageAvailable = false;
    std::unique_ptr<QLockFile> Lock;
};

// Checks the code page of the score files and tries the lock of the working directory as a
// score folder; shows nothing.
TScoreFolderCheck CheckScoreFolder();

// Makes the working directory this copy's score folder: one running copy per folder, so that
// two copies never overwrite each other's hand-off or table. Null, after telling the player
// why, when the game must not run here; the lock is held as long as the result lives.
std::unique_ptr<QLockFile> OpenScoreFolder();
