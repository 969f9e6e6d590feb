#pragma once

#include "NamedCase.h"
#include "ProgramFixture.h"

#include "common/Difficulty.h"
#include "game/GameWindow.h"
#include "game/LostWindow.h"
#include "game/WordGuessDialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <ostream>
#include <string>
#include <tuple>

class QLabel;
class TForm;
class TGameWindow;
class TImage;
class TLostWindow;
class TWordGuessDialog;

// The windows a difficulty is expected to use, found by their designed names.
struct ExpectedWindows {
    TGameWindow* Game;
    TWordGuessDialog* Guess;
    TForm* SaveQuestion;
    TLostWindow* Lost;
    TForm* NameEntry;
    TForm* Congratulations;
};
ExpectedWindows WindowsOf(Difficulty difficulty);

const char* NameOf(Difficulty difficulty);
inline void PrintTo(Difficulty difficulty, std::ostream* os) {
    *os << NameOf(difficulty);
}

// A game window's controls, found by the names the layout gives them, as a player finds them by
// sight: the level "levelLabel", the points "pointsLabel", the buttons ZNAM HASŁO
// "knowTheWordButton", POWRÓT "backButton" and GŁÓWNE MENU "mainMenuButton".
QLabel* LevelLabel(TGameWindow* game);
QLabel* PointsLabel(TGameWindow* game);
int PointsOf(TGameWindow* game);
TImage* ButtonOf(TGameWindow* game, const char* name);
std::string WordOnBoard(TGameWindow* game);
// Gives the game that many more points, as if the player had scored them.
void AddPoints(TGameWindow* game, int points);
// Whether the game window was last left by POWRÓT, towards the difficulty window.
bool ExitsToDifficulty(TGameWindow* game);
// Puts the game at that level, as if the player had reached it.
void PlaceLevel(TGameWindow* game, int level);
// Makes the boxes show these texts, box 1 first, as if they had been guessed; an empty text is
// an empty box.
void ShowInBoxes(TGameWindow* game, const QStringList& texts);
// Starts the window's game afresh, as at start-up, with the word of that number drawn through
// the generator.
void StartWithWord(TGameWindow* game, int number);

// The scaffold pieces in the order misses reveal them.
std::array<TImage*, 11> ScaffoldOf(TGameWindow* game);
// How many pieces are shown, when they are the first k of the order; -1 when they are not.
int ShownPieces(TGameWindow* game);
QStringList BoxTexts(TGameWindow* game);

// Through the main menu and the difficulty window, as a player starts a game.
TGameWindow* OpenGame(Difficulty difficulty);
// Presses each distinct letter of the current word once.
void SolveByKeys(TGameWindow* game);

// Parameterised game tests run once per difficulty.
class EachDifficulty : public ProgramFixture, public testing::WithParamInterface<Difficulty> {};

// Tests run once per difficulty and way, a way being a row of a table of cases.
template <class Way>
class EachDifficultyAnd : public ProgramFixture,
                          public testing::WithParamInterface<std::tuple<Difficulty, Way>> {};
