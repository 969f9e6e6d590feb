#pragma once

#include "common/Difficulty.h"
#include "common/GameExit.h"
#include "scores/ScoreFiles.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <map>
#include <utility>

// One game's points, offered to a window that may save them. The hand-off file is the way points
// travel, but it holds whatever game handed over last; the offer says which game the window
// saves, so that another game's later hand-off never reaches it.
struct PointsOffer {
    Difficulty GameDifficulty = Difficulty::Easy;
    int Game = 0; // the game's number in its window
    int Points = 0;
    GameExit WayBack = GameExit::MainMenu; // where the player goes once the save is done with
    // When the offer was made, on one count with every save of its ledger.
    quint64 Serial = 0;
};

// What the saves of one set of windows remember: which offer the hand-off file holds, and when
// each game was last saved. The windows that hand points over and save them share one.
class SaveLedger : public QObject {
public:
    using QObject::QObject;

    // The points a game hands over now.
    PointsOffer NewOffer(Difficulty difficulty, int game, int points, GameExit wayBack);

    // Writes the offer's points into the hand-off file. Raises EWriteError when it cannot; a save
    // of the offer then hands it over again.
    void HandOver(const PointsOffer& offer);

    // Whether the offer's game was saved after the offer was made: a game's points are stored
    // once, whichever of its windows stored them, and the windows that offered them go.
    bool IsSaved(const PointsOffer& offer) const;

    // Saves the offer's points under the typed name as SaveScore does, reading the hand-off file
    // by its rules. When the hand-off this ledger last wrote there is not this offer's (another
    // game's, or its own that failed), the offer is handed over again first. Raises what
    // HandOver and SaveScore raise, and then the game is not saved.
    SavedScore Save(const PointsOffer& offer, const QString& typedName);

private:
    quint64 LastSerial = 0;
    // The offer whose hand-off is known to be whole in the file of that full name (the saves read
    // it in the working folder); none while a write of it may have failed.
    QString HandOffFile;
    quint64 HandedOver = 0;
    std::map<std::pair<Difficulty, int>, quint64> SavedAt;
};
