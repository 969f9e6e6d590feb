#pragma once

#include "common/Difficulty.h"
#include "scores/ScoreFormat.h"
#include "toolkit/Exception.h"

#include <QByteArray>
#include <QString>

// A score file that could not be written; the message tells the player why, in their words.
// Whatever failed, the file still holds what it held before.
class EWriteError : public Exception {
public:
    explicit EWriteError(const QString& reason)
        : Exception(QStringLiteral("Nie udało się zapisać wyniku: ") + reason), Why(reason) {}
    // Why the write failed ("brak miejsca na dysku"), for a message about another file.
    const QString& Reason() const { return Why; }

private:
    QString Why;
};

// Puts `bytes` in the file `name` as every save does: a crash, a kill or a full disk leaves the
// old content or the new one, never a mix, and a link is replaced rather than written through.
// Raises EWriteError when it cannot.
void ReplaceFile(const QString& name, const QByteArray& bytes);

// The points handed from a game window to the windows that save them. Raises EWriteError when
// they cannot be handed over.
inline constexpr char HandOffFileName[] = "www.txt";
void WriteHandOff(const QByteArray& pointsText);
QByteArray ReadHandOff();

QByteArray HighScoreFileName(Difficulty difficulty);
ScoreTable ReadHighScores(Difficulty difficulty);
// Replaces the existing file with the new table; a missing or read-only file is left as it is
// and raises EWriteError.
void WriteHighScores(Difficulty difficulty, const ScoreTable& entries);

// Saves the handed-off points under the name when they rank among the three best of the
// difficulty. A stored or handed-off score that is not a number raises EConvertError before
// anything is written; a table that cannot be written raises EWriteError and stays as it was.
// Answers the place, 1 to 3, at which the table shows the entry, or 0 when the points did not
// rank and nothing was written.
int SaveScore(Difficulty difficulty, const QString& typedName);
