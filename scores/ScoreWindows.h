#pragma once

#include "game/Difficulty.h"
#include "toolkit/Form.h"

#include <QRect>

class QLineEdit;
class TGameForm;

// What the score windows of one difficulty differ in: the windows they lead to and the look of
// the congratulations window. Everything else they share.
struct TScoreWindowsRow {
    Difficulty Level;
    TGameForm* (*GameWindow)();
    TForm* (*NameEntryWindow)();
    const char* DifficultyPicture;
    const char* DifficultyLabel;
    QRect DifficultyPictureBox;
    int BannerLeft;
    int FinishedTop;
    int NamePromptTop;
    int NameBoxTop;
    TFrame CongratulationsFrame;
};

const TScoreWindowsRow& ScoreWindows(Difficulty difficulty);

// Leaving the score windows ends the visit to the game window too: the player goes back the way
// that window was last left, towards the difficulty window after POWRÓT, else the main menu.
void LeaveGame(Difficulty difficulty);

// A name box takes only what the score file can store and read back unchanged, whether typed
// or pasted.
void LimitToNameField(QLineEdit* box);
