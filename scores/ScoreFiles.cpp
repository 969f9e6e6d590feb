#include "scores/ScoreFiles.h"

#include "toolkit/Descriptor.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Why(int error, QFileDevice::FileError kind) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("brak miejsca na dysku");
    case EACCES:
    case EPERM:
        return QStringLiteral("brak uprawnień do zapisu");
    case EROFS:
        return QStringLiteral("dysk jest tylko do odczytu");
    case EFBIG:
        return QStringLiteral("przekroczony limit rozmiaru pliku");
    default:
        break;
    }
    // The error number may have been overwritten while Qt cleaned up after the failure.
    if (kind == QFileDevice::ResourceError)
        return QStringLiteral("brak miejsca na dysku");
    if (kind == QFileDevice::PermissionsError)
        return QStringLiteral("brak uprawnień do zapisu");
    return QStringLiteral("błąd zapisu na dysku");
}

[[noreturn]] void Fail(const QString& why) {
    throw EWriteError(why);
}

[[noreturn]] void Fail(int error, QFileDevice::FileError kind = QFileDevice::UnspecifiedError) {
    Fail(Why(error, kind));
}

// Up to `limit` bytes of the file; null when there is no such file to read. A pipe or a device in
// a score file's place is none: opening a pipe waits for a writer that may never come, so nothing
// is ever opened in a way that waits.
QByteArray ReadStart(const QString& name, qsizetype limit) {
    const FileDescriptor file(
        ::open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QByteArray bytes(limit, Qt::Uninitialized);
    // What a failed read leaves is read as it stands, as the rest of a damaged file is.
    int error = 0;
    const auto got = static_cast<qsizetype>(
        ReadUpTo(file.Get(), bytes.data(), static_cast<std::size_t>(limit), error));
    bytes.truncate(got);
    return bytes;
}

// Saving through a link would rewrite whatever file it points to. The folder's own entry is
// replaced instead: the new content goes to a file of its own beside it, which then takes the
// link's place, and the file the link pointed to stays as it was.
void ReplaceLink(const QString& name, const QByteArray& bytes) {
    QTemporaryFile file(name + QStringLiteral(".XXXXXX"));
    errno = 0;
    if (!file.open())
        Fail(errno, file.error());
    // Readable as the file the link stood for was, not only by its owner as a temporary file.
    const QFileInfo target(name);
    if (target.exists())
        file.setPermissions(target.permissions());
    if (file.write(bytes) != bytes.size() || !file.flush())
        Fail(errno, file.error());
    if (::fdatasync(file.handle()) != 0 ||
        std::rename(QFile::encodeName(file.fileName()).constData(),
                    QFile::encodeName(name).constData()) != 0)
        Fail(errno);
    file.setAutoRemove(false);
}

// Takes the room for `size` bytes before the first is written, so that a full disk refuses the
// write while the old content is whole. Where the file system keeps no such reservation, the C
// library stands in by writing into each block, which needs the file open for reading too; where
// even that is refused, the bytes go without the room taken first.
void Reserve(int file, qsizetype size, off_t oldSize) {
    if (size == 0)
        return;
    const int error = ::posix_fallocate(file, 0, static_cast<off_t>(size));
    switch (error) {
    case 0:
    case EOPNOTSUPP:
    case ENOSYS:
    case EBADF:
    case EINVAL: // what the standard allows for a file system without the reservation
        return;
    default:
        break;
    }
    // A reservation that ran out of room on the way may have made the file longer; the old
    // content before that is whole either way.
    if (size > oldSize) {
        [[maybe_unused]] const int cut = ::ftruncate(file, oldSize);
    }
    Fail(error);
}

// With no file of its own to write first, the new content goes over the old; see ReplaceFile for
// what that promises.
Written RewriteInPlace(const QString& name, const QByteArray& bytes) {
    // Never through a link put in the file's place since it was looked at, and never waiting for
    // a reader on a pipe put there.
    const FileDescriptor file(
        ::open(QFile::encodeName(name).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        Fail(errno);
    struct stat old {};
    if (::fstat(file.Get(), &old) != 0)
        Fail(errno);
    if (!S_ISREG(old.st_mode))
        Fail(QStringLiteral("brak pliku ") + name);
    Reserve(file.Get(), bytes.size(), old.st_size);
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count =
            ::pwrite(file.Get(), bytes.constData() + written,
                     static_cast<size_t>(bytes.size() - written), static_cast<off_t>(written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            Fail(count < 0 ? errno : EIO);
        written += count;
    }
    // Every byte is written: from here on the write has happened, and a second one would store
    // the same again. A longer old hand-off's tail goes (a table's content carries its own).
    if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fdatasync(file.Get()) != 0)
        return {Why(errno, QFileDevice::UnspecifiedError)};
    return {};
}

} // namespace

// A crash, a kill or a full disk in the middle leaves the old content whole: the new content
// is written beside it, flushed to the disk, and only then takes the old one's name.
Written ReplaceFile(const QString& name, const QByteArray& bytes) {
    const QFileInfo info(name);
    if (info.isSymLink()) {
        ReplaceLink(name, bytes);
        return {};
    }
    if (info.exists() && !info.isWritable())
        Fail(EACCES);
    QSaveFile file(name);
    errno = 0;
    // Unbuffered, so that a write the disk refuses fails here: a buffered one would only fail
    // while the commit flushes, where QSaveFile does not notice it and renames a cut file into
    // place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        // A folder that takes no new files, one the player may not write (EACCES) as much as one
        // made immutable (EPERM), may still hold files the player may write; those are rewritten
        // where they stand, as they always were, without the protection of the rename.
        if ((error == EACCES || error == EPERM) && info.exists())
            return RewriteInPlace(name, bytes);
        Fail(error, file.error());
    }
    if (file.write(bytes) != bytes.size())
        Fail(errno, file.error());
    if (!file.commit())
        Fail(errno, file.error());
    return {};
}

namespace {

// The whole content a rewrite keeps the tail of; the file must exist, since the program never
// creates a high-score file, and must be a file, not a device or folder in its place.
QByteArray ReadWholeTable(const QString& name) {
    if (!QFileInfo(name).isFile())
        Fail(QStringLiteral("brak pliku ") + name);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly))
        Fail(errno, file.error());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail(errno, file.error());
    return bytes;
}

Written WriteTable(const QString& name, const QByteArray& old, const ScoreTable& entries) {
    return ReplaceFile(name, HighScoreBytes(old, entries));
}

// Another program reading and rewriting the same table between our read and our write would
// have its save overwritten; the table is ours from the read to the rename.
class TableLock {
public:
    explicit TableLock(const QString& tableName)
        : Lock(QFileInfo(tableName).absolutePath() + QStringLiteral("/.") + tableName +
               QStringLiteral(".lock")) {
        // Only a lock whose owner has ended is stale, however long a save takes.
        Lock.setStaleLockTime(0);
        // A folder that takes no new files takes no lock either, and no other copy's lock; the
        // running copy's hold on the folder keeps other copies of the game from its tables.
        if (!Lock.tryLock(2000) && Lock.error() == QLockFile::LockFailedError)
            Fail(QStringLiteral("plik wyników zapisuje właśnie inna kopia gry"));
    }

private:
    QLockFile Lock;
};

} // namespace

Written WriteHandOff(const QByteArray& pointsText) {
    return ReplaceFile(QString::fromLatin1(HandOffFileName), HandOffBytes(pointsText));
}

QByteArray ReadHandOff() {
    return ParseHandOff(ReadStart(QString::fromLatin1(HandOffFileName), HandOffReadLength));
}

QByteArray HighScoreFileName(Difficulty difficulty) {
    return "High" + QByteArray::number(static_cast<int>(difficulty)) + ".txt";
}

ScoreTable ReadHighScores(Difficulty difficulty) {
    return ParseHighScores(
        ReadStart(QString::fromLatin1(HighScoreFileName(difficulty)), HighScoreReadLength));
}

Written WriteHighScores(Difficulty difficulty, const ScoreTable& entries) {
    const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
    return WriteTable(name, ReadWholeTable(name), entries);
}

SavedScore SaveScore(Difficulty difficulty, const QString& typedName) {
    const QString name = QString::fromLatin1(HighScoreFileName(difficulty));
    const TableLock lock(name);
    const QByteArray handOff = ReadHandOff();
    // A missing table reads as empty fields, whose conversion fails before anything is written.
    const ScoreTable stored = ReadHighScores(difficulty);
    const auto table = PlaceScore(stored, handOff, typedName);
    if (!table)
        return {};
    const Written written = WriteTable(name, ReadWholeTable(name), *table);
    // The first row that changed; above it the table stands as it stood.
    const auto changed = std::mismatch(stored.begin(), stored.end(), table->begin()).first;
    return {changed == stored.end() ? 0 : static_cast<int>(changed - stored.begin()) + 1,
            written.Unconfirmed};
}
