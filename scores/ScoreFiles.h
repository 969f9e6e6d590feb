#pragma once

#include "game/Difficulty.h"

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

// The points handed from a game window to the windows that save them ("www.txt").
void WriteHandOff(const QByteArray& pointsText);
QByteArray ReadHandOff();

QByteArray HighScoreFileName(Difficulty difficulty);
ScoreTable ReadHighScores(Difficulty difficulty);
// Rewrites the existing file in place; a missing or read-only file is left as it is.
void WriteHighScores(Difficulty difficulty, const ScoreTable& entries);

// The name as it will be stored: in the code page, without "2", at most 30 characters.
QByteArray FitName(const QString& typedName);

// The top-three rule: the new entry goes above the first stored score it beats, a tie ranks
// below. Nothing is returned when the new entry does not reach the table.
std::optional<ScoreTable> InsertScore(const ScoreTable& stored, const std::array<int, 3>& scores,
                                      const ScoreEntry& entry, int score);

// Saves the handed-off points under the name when they rank among the three best of the
// difficulty. A stored or handed-off score that is not a number raises EConvertError before
// anything is written.
void SaveScore(Difficulty difficulty, const QString& typedName);
