#pragma once

#include "common/Difficulty.h"
#include "common/GameExit.h"

#include <QString>
#include <QtGlobal>

// The points of one game on their way to a save, as each window that may save them carries them.
// The hand-off file is the way points travel, but it holds whatever game handed over last; these
// say which game the window saves, so that another game's later hand-off never reaches it.
struct HandedPoints {
    Difficulty GameDifficulty = Difficulty::Easy;
    int Game = 0; // the game's number in its window
    int Points = 0;
    GameExit WayBack = GameExit::MainMenu; // where the player goes once the save is done with
    // When they were handed over, on one count with every save of the run; 0 for no points.
    quint64 Serial = 0;
};

// Points ready to be handed over, numbered after every hand-off and save so far.
HandedPoints NewHandOff(Difficulty difficulty, int game, int points, GameExit wayBack);

// Writes the points into the hand-off file. Raises EWriteError when it cannot; a save of these
// points then tries again.
void Deliver(const HandedPoints& points);

// Whether a save of the same game has gone through since these points were handed over: the
// game's points are stored once, whichever of its windows stored them.
bool AlreadySaved(const HandedPoints& points);

// Saves the points under the typed name as SaveScore does, reading the hand-off file by its
// rules. When the last hand-off the program wrote there is not these points' (another game's, or
// their own failed), they are handed over again first. Raises EWriteError, without writing
// anything, for points without a game or already saved; otherwise what SaveScore raises.
int SaveHandedPoints(const HandedPoints& points, const QString& typedName);
