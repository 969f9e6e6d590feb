#pragma once

#include "common/Difficulty.h"
#include "scores/HandOff.h"
#include "toolkit/Form.h"

#include <QSize>

#include <functional>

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

// Runs a write of a score file; when it fails, tells the player why in a message box and
// returns false, so that the window stays and the player may try again or leave.
bool SavedOrTold(const std::function<void()>& write);

// Saves the game's handed-off points under the typed name as SavedOrTold does, and has a screen
// reader say where the score went: a seeing player finds out only from the high-score viewer.
bool SaveAndTell(TForm* window, const HandedPoints& points, const QString& typedName);

// What every window that may save a game's points does with them: keeps them from the moment it
// is offered them, and goes once they are saved through another window.
class TSaveWindow : public TForm {
public:
    // Shows the window for these points.
    void Offer(const HandedPoints& points);
    const HandedPoints& Points() const { return Offered; }
    // Hides the window when the game it was offered has been saved since.
    void DropIfSaved();

private:
    HandedPoints Offered;
};
// "Wynik zapisany: miejsce 2." or, for 0, that it did not rank.
QString SavedPhrase(int place);
