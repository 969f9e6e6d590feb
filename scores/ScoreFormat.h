#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// One entry of a high-score file, as stored: the name in the 8-bit code page and the score's
// digits exactly as read, so that a score written as "007" stays "007".
struct ScoreEntry {
    QByteArray Name;
    QByteArray ScoreText;
    bool operator==(const ScoreEntry&) const = default;
};

using ScoreTable = std::array<ScoreEntry, 3>;

// The readers end a name at its 30th character or at the first "2", whichever comes first, so a
// name that breaks either rule would read back wrong and shift every entry after it.
inline constexpr int MaxNameLength = 30;
inline constexpr char NameMark = '2';

// The most a reader ever looks at: a file's bytes beyond these can only be an old tail. A
// hand-off is read far enough to tell any points the game can hand over, which may run past a
// table's three digits.
inline constexpr qsizetype HandOffReadLength = 20;
extern const qsizetype HighScoreReadLength;

// The two formats, on bytes in memory; the files themselves are ScoreFiles' business.
QByteArray ParseHandOff(const QByteArray& bytes);
QByteArray HandOffBytes(const QByteArray& pointsText);
ScoreTable ParseHighScores(const QByteArray& bytes);
// The table written over the start of the old content: whatever of a longer old content lies
// beyond the new third entry stays, where no reader looks.
QByteArray HighScoreBytes(const QByteArray& old, const ScoreTable& entries);

// The name as it will be stored: in the code page, without "2", at most 30 characters.
QByteArray FitName(const QString& typedName);

// The top-three rule: the new entry goes above the first stored score it beats, a tie ranks
// below. Nothing is returned when the new entry does not reach the table.
std::optional<ScoreTable> InsertScore(const ScoreTable& stored, const std::array<int, 3>& scores,
                                      const ScoreEntry& entry, int score);

// The table a save leaves, or nothing when the handed-off points do not rank. Every stored score
// is converted before the hand-off, and any of them that is not a number raises EConvertError.
std::optional<ScoreTable> PlaceScore(const ScoreTable& stored, const QByteArray& handOff,
                                     const QString& typedName);
