#pragma once

#include "common/Difficulty.h"
#include "scores/ScoreFormat.h"
#include "toolkit/Exception.h"

#include <QByteArray>
#include <QString>

// A score file that could not be written; the message tells the player why, in their words.
// Whatever failed, the file still holds what it held before, but for a rewrite in place that the
// disk broke off half-way (see ReplaceFile).
class EWriteError : public Exception {
public:
    explicit EWriteError(const QString& reason)
        : Exception(QStringLiteral("Nie udało się zapisać wyniku: ") + reason), Why(reason) {}
    // Why the write failed ("brak miejsca na dysku"), for a message about another file.
    const QString& Reason() const { return Why; }

private:
    QString Why;
};

// A write that went through: every byte is in the file, and a reader sees the new content. Where
// the disk then failed to confirm the bytes (a flush that failed), Unconfirmed says why: a power
// cut may yet lose them, but a second write of the same content would promise no more.
struct Written {
    QString Unconfirmed;
};

// Makes `bytes` the whole content of the file `name`. Where the folder takes new files, a crash,
// a kill or a full disk leaves the old content or the new one, never a mix, and a link is
// replaced rather than written through; a flush that fails there raises EWriteError with the old
// content still in place.
//
// A folder that takes no new files (one the player may not write, or one made immutable) may
// still hold files the player may write; those are rewritten where they stand, which promises
// less. The room for the new content is taken before the first byte is written, so that a full
// disk refuses the write with the old content whole; where the file system keeps no reservation
// (NFS before 4.2, FUSE, ext3 without extents) the C library takes it by writing into each
// block, and where even that is refused the bytes go without it, and a full disk can stop them
// half-way. A power cut or a failing disk while they are written can likewise leave the old
// content and the new mixed: a mixed table. Once every byte is written the write has happened:
// the file is cut to its new length and flushed, and a failure of either comes back in
// Unconfirmed, not as an error.
//
// Raises EWriteError when the write did not happen.
Written ReplaceFile(const QString& name, const QByteArray& bytes);

// The points handed from a game window to the windows that save them. Raises EWriteError when
// they cannot be handed over.
inline constexpr char HandOffFileName[] = "www.txt";
Written WriteHandOff(const QByteArray& pointsText);
// Never waits: a pipe or a device in the file's place reads as no file.
QByteArray ReadHandOff();

QByteArray HighScoreFileName(Difficulty difficulty);
ScoreTable ReadHighScores(Difficulty difficulty);
// Replaces the existing file with the new table, keeping the old content beyond its end; a missing
// or read-only file is left as it is and raises EWriteError.
Written WriteHighScores(Difficulty difficulty, const ScoreTable& entries);

// Where a save put the score: Place is 1 to 3, the row the table shows the entry in, or 0 when
// the points did not rank and nothing was written. Unconfirmed as for Written.
struct SavedScore {
    int Place = 0;
    QString Unconfirmed;
};

// Saves the handed-off points under the name when they rank among the three best of the
// difficulty. A stored or handed-off score that is not a number raises EConvertError before
// anything is written; a table that cannot be written raises EWriteError.
SavedScore SaveScore(Difficulty difficulty, const QString& typedName);
