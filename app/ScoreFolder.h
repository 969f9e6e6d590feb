#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// The installed game's score folder, by the XDG rules: "wradolenka" in $XDG_DATA_HOME, or in
// ~/.local/share. Empty when no home folder can be found.
QString PlayerScoreFolder();

// One copy's hold on its score folder: the lock file where the folder takes one, and in any case
// a lock on the folder itself, which needs no new file, so that a folder that takes none but
// holds writable tables is no less guarded.
class ScoreFolderLock {
public:
    explicit ScoreFolderLock(const QString& folder);
    ~ScoreFolderLock();
    ScoreFolderLock(const ScoreFolderLock&) = delete;
    ScoreFolderLock& operator=(const ScoreFolderLock&) = delete;

    // Whether this copy holds the folder, by either lock.
    bool Held() const { return FolderHeld || File.isLocked(); }
    // Whether the lock file, the one a folder the game makes must take, is held.
    bool FileHeld() const { return File.isLocked(); }
    // Whether another copy holds the folder.
    bool HeldByAnother() const { return OtherCopy; }

private:
    QLockFile File;
    int Folder = -1;
    bool FolderHeld = false;
    bool OtherCopy = false;
};

// Makes this copy's score folder the working directory and holds it, so that two copies never
// overwrite each other's hand-off or table. A working directory that holds a high-score table is
// the score folder as it is; otherwise the player's folder is made and given the initial tables
// it lacks. Null, after telling the player why, when the game must not run; the folder is held
// as long as the result lives.
std::unique_ptr<ScoreFolderLock> OpenScoreFolder();
