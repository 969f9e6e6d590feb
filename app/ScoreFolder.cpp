#include "app/ScoreFolder.h"

#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QDir>

#include <csignal>

TScoreFolderCheck CheckScoreFolder() {
    // A limit on file size is a full disk to the player: the save reports it, rather than the
    // signal ending the game in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    auto lock = std::make_unique<QLockFile>(
        QDir::current().absoluteFilePath(QStringLiteral(".wradolenka.lock")));
    // Only the lock of a copy that has ended is taken over, however long a game lasts.
    lock->setStaleLockTime(0);
    lock->tryLock();
    return {CodePageAvailable(), std::move(lock)};
}

std::unique_ptr<QLockFile> OpenScoreFolder() {
    TScoreFolderCheck folder = CheckScoreFolder();
    std::unique_ptr<QLockFile> lock = std::move(folder.Lock);
    if (!folder.CodePageAvailable) {
        Application->ShowMessage(QStringLiteral(
            "Brak konwertera znaków Windows-1250: polskie litery imion w wynikach zostałyby "
            "utracone. Gra nie może zostać uruchomiona."));
        return nullptr;
    }
    if (!lock->isLocked() && lock->error() == QLockFile::LockFailedError) {
        Application->ShowMessage(
            QStringLiteral("Gra Wradolenka jest już uruchomiona w tym folderze."));
        return nullptr;
    }
    // A folder that takes no lock takes no scores either: nothing there can be lost.
    return lock;
}
