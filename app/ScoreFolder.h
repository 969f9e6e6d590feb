#pragma once

#include <QLockFile>

#include <future>
#include <memory>

// Tries the lock of the working directory as a score folder. It shows nothing and touches no
// window, so start-up takes it on another thread while the windows are made, and the wait for
// the disk costs the player nothing.
std::unique_ptr<QLockFile> LockScoreFolder();

// Makes the working directory this copy's score folder: one running copy per folder, so that
// two copies never overwrite each other's hand-off or table. Null, after telling the player
// why, when the game must not run here; the lock is held as long as the result lives. The lock
// is the one being taken, when start-up began taking it early.
std::unique_ptr<QLockFile> OpenScoreFolder(std::future<std::unique_ptr<QLockFile>> taking = {});
