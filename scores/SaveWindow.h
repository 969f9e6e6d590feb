#pragma once

#include "scores/HandOff.h"
#include "toolkit/Form.h"

#include <functional>

// Runs a write of a score file; when it fails, tells the player why in a message box and
// returns false, so that the window stays and the player may try again or leave.
bool SavedOrTold(const std::function<void()>& write);

// What every window that may save a game's points does with them: keeps the offer from the
// moment it is shown with it, and goes once the offer's game is saved, through it or another.
class TSaveWindow : public TForm {
    Q_OBJECT

public:
    explicit TSaveWindow(SaveLedger& saves);

    // Shows the window for this offer.
    void Offer(const PointsOffer& offer);
    const PointsOffer& Offered() const { return Held; }
    // Hides the window when the game it offers has been saved since the offer was made.
    void DropIfSaved();

signals:
    // The offered game's points are stored; the game's other offers to save them go.
    void Saved();

protected:
    // Saves the offered points under the typed name, has a screen reader say where they went
    // (a seeing player finds out only from the high-score viewer) and hides the window. False,
    // with the player told why, when nothing was saved and the window stays.
    bool Save(const QString& typedName);

private:
    SaveLedger& Saves;
    PointsOffer Held;
};
