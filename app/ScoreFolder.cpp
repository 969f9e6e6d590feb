#include "app/ScoreFolder.h"

#include "common/Difficulty.h"
#include "scores/ScoreFiles.h"
#include "toolkit/Application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

static void LoadInitialTables() {
    Q_INIT_RESOURCE(scores);
}

namespace {

QString Quoted(const QString& path) {
    return QStringLiteral("„") + path + QStringLiteral("”");
}

// HOME names the player's home folder only as an absolute path; without one, the account's own
// entry does.
QString HomeFolder() {
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const passwd* account = getpwuid(getuid());
    const QString own = account != nullptr ? QFile::decodeName(account->pw_dir) : QString();
    return QDir::isAbsolutePath(own) ? own : QString();
}

// A table that is a link counts, even one to nothing: someone set the folder up for the game.
bool HoldsHighScores(const QDir& folder) {
    for (Difficulty difficulty : AllDifficulties) {
        const QFileInfo table(folder.filePath(QString::fromLatin1(HighScoreFileName(difficulty))));
        if (table.exists() || table.isSymLink())
            return true;
    }
    return false;
}

// Empty when the folder exists or was made, else why not. Each folder made on the way is the
// player's alone, as the XDG rules ask of the data folders: scores and names are nobody else's.
QString MakeFolder(const QString& path) {
    std::error_code error;
    std::filesystem::path made;
    for (const std::filesystem::path& part :
         std::filesystem::path(QFile::encodeName(path).constData())) {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::error_code(errno, std::generic_category());
            break;
        }
    }
    if (!error && !QFileInfo(path).isDir())
        error = std::make_error_code(std::errc::not_a_directory);
    return error ? QString::fromLocal8Bit(error.message().c_str()) : QString();
}

// A first copy cut short (by a full disk, or a kill) left exactly a beginning of the initial
// table; no save writes such a file, so putting the whole table back costs no score. Anything
// else, a link above all, is the player's and stays as it is.
void PutInitialTable(Difficulty difficulty) {
    const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
    QFile initial(QStringLiteral(":/scores/") + name);
    const QFileInfo table(name);
    if (table.isSymLink())
        return;
    if (table.exists() && (!table.isFile() || table.size() >= initial.size()))
        return;
    if (!initial.open(QIODevice::ReadOnly))
        throw EWriteError(initial.errorString());
    const QByteArray whole = initial.readAll();
    if (table.exists()) {
        QFile present(name);
        if (!present.open(QIODevice::ReadOnly) || !whole.startsWith(present.readAll()))
            return;
    }
    ReplaceFile(name, whole);
}

// The player's own folder, made when it is missing, as the working directory; false after telling
// the player why not.
bool EnterPlayerScoreFolder() {
    const QString folder = PlayerScoreFolder();
    if (folder.isEmpty()) {
        Application->ShowMessage(
            QStringLiteral("Nie można ustalić folderu domowego, w którym gra trzyma wyniki."));
        return false;
    }
    const QString why = MakeFolder(folder);
    if (!why.isEmpty()) {
        Application->ShowMessage(QStringLiteral("Nie można utworzyć folderu na wyniki ") +
                                 Quoted(folder) + QStringLiteral(": ") + why);
        return false;
    }
    if (!QDir::setCurrent(folder)) {
        Application->ShowMessage(QStringLiteral("Nie można wejść do folderu na wyniki ") +
                                 Quoted(folder) + QStringLiteral("."));
        return false;
    }
    return true;
}

bool PutInitialTables() {
    LoadInitialTables();
    for (Difficulty difficulty : AllDifficulties) {
        try {
            PutInitialTable(difficulty);
        } catch (const EWriteError& error) {
            const QString table =
                QDir::current().filePath(QString::fromLatin1(HighScoreFileName(difficulty)));
            Application->ShowMessage(QStringLiteral("Nie udało się przygotować pliku wyników ") +
                                     Quoted(table) + QStringLiteral(": ") + error.Reason());
            return false;
        }
    }
    return true;
}

} // namespace

QString PlayerScoreFolder() {
    // Qt takes a relative XDG_DATA_HOME as it is, and a missing HOME as the root folder; the XDG
    // rules ignore the one, and the other is no home a player's scores belong in.
    if (QDir::isAbsolutePath(qEnvironmentVariable("XDG_DATA_HOME")))
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/wradolenka");
    const QString home = HomeFolder();
    return home.isEmpty() ? QString() : home + QStringLiteral("/.local/share/wradolenka");
}

ScoreFolderLock::ScoreFolderLock(const QString& folder)
    : File(QDir(folder).absoluteFilePath(QStringLiteral(".wradolenka.lock"))) {
    // The kernel lets go of the folder with the copy that held it, however that copy ended.
    Folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Folder >= 0) {
        FolderHeld = ::flock(Folder, LOCK_EX | LOCK_NB) == 0;
        OtherCopy = !FolderHeld && errno == EWOULDBLOCK;
    }
    if (OtherCopy)
        return;
    // Only the lock of a copy that has ended is taken over, however long a game lasts.
    File.setStaleLockTime(0);
    OtherCopy = !File.tryLock() && File.error() == QLockFile::LockFailedError;
}

ScoreFolderLock::~ScoreFolderLock() {
    if (Folder >= 0)
        ::close(Folder);
}

std::unique_ptr<ScoreFolderLock> OpenScoreFolder() {
    // A folder that already holds a table was chosen by whoever started the game there.
    const bool playersOwn = !HoldsHighScores(QDir::current());
    if (playersOwn && !EnterPlayerScoreFolder())
        return nullptr;
    auto lock = std::make_unique<ScoreFolderLock>(QDir::currentPath());
    if (lock->HeldByAnother()) {
        Application->ShowMessage(
            QStringLiteral("Gra Wradolenka jest już uruchomiona w tym folderze."));
        return nullptr;
    }
    // A folder that takes no new files may still hold tables a save rewrites where they stand;
    // without a hold on the folder, two copies would cross their points there.
    if (!playersOwn && !lock->Held()) {
        Application->ShowMessage(QStringLiteral("Nie można zająć folderu z wynikami ") +
                                 Quoted(QDir::currentPath()) +
                                 QStringLiteral(" na wyłączność tej kopii gry."));
        return nullptr;
    }
    if (!playersOwn)
        return lock;
    if (!lock->FileHeld()) {
        Application->ShowMessage(QStringLiteral("Nie można zapisywać w folderze na wyniki ") +
                                 Quoted(QDir::currentPath()) + QStringLiteral("."));
        return nullptr;
    }
    // The tables are put in place under the lock, so no other copy writes them meanwhile.
    if (!PutInitialTables())
        return nullptr;
    return lock;
}
