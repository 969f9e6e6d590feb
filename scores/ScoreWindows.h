#pragma once

#include "common/Difficulty.h"
#include "toolkit/Form.h"

#include <QSize>

class QLineEdit;

// What the congratulations windows of one difficulty differ in; which windows belong to a
// difficulty is said once, where all windows are known.
struct TScoreWindowsRow {
    Difficulty GameDifficulty;
    const char* DifficultyPicture;
    const char* DifficultyLabel;
    QSize DifficultyPictureSize;
    // How far the controls stand from their places in the layout: the GRATULACJE banner to the
    // right, and everything from the second banner down to the name box lower.
    int BannerShift;
    int Lowered;
    TFrame CongratulationsFrame;
};

const TScoreWindowsRow& ScoreWindows(Difficulty difficulty);

// A name box takes only what the score file can store and read back unchanged, whether typed
// or pasted.
void LimitToNameField(QLineEdit* box);
