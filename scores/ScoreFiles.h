#pragma once

#include "game/Difficulty.h"

#include <QByteArray>

#include <array>

// One entry of a high-score file, as stored: the name in the 8-bit code page and the score's
// digits exactly as read, so that a score written as "007" stays "007".
struct ScoreEntry {
    QByteArray Name;
    QByteArray ScoreText;
    bool operator==(const ScoreEntry&) const = default;
};

using ScoreTable = std::array<ScoreEntry, 3>;

// The points handed from a game window to the windows that save them ("www.txt").
void WriteHandOff(const QByteArray& pointsText);
QByteArray ReadHandOff();

QByteArray HighScoreFileName(Difficulty difficulty);
ScoreTable ReadHighScores(Difficulty difficulty);
void WriteHighScores(Difficulty difficulty, const ScoreTable& entries);
