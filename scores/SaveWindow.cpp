#include "scores/SaveWindow.h"

#include "toolkit/Accessible.h"
#include "toolkit/Application.h"

#include <optional>

namespace {

// "Wynik zapisany: miejsce 2." or, for 0, that it did not rank.
QString SavedPhrase(int place) {
    if (place == 0)
        return QStringLiteral("Wynik nie trafił do trzech najlepszych.");
    return QStringLiteral("Wynik zapisany: miejsce %1.").arg(place);
}

} // namespace

bool SavedOrTold(const std::function<void()>& write) {
    try {
        write();
        return true;
    } catch (const EWriteError& error) {
        Application->ShowMessage(error.Message());
        return false;
    }
}

TSaveWindow::TSaveWindow(SaveLedger& saves) : Saves(saves) {}

void TSaveWindow::Offer(const PointsOffer& offer) {
    Held = offer;
    Show();
}

void TSaveWindow::DropIfSaved() {
    if (isVisible() && Saves.IsSaved(Held))
        Hide();
}

bool TSaveWindow::Save(const QString& typedName) {
    std::optional<SavedScore> saved;
    if (!SavedOrTold([&] { saved = Saves.Save(Held, typedName); }))
        return false;
    Announce(this, SavedPhrase(saved->Place));
    // The table holds the score; only the disk's word on it is missing. Saving again would
    // store the game twice and promise no more.
    if (!saved->Unconfirmed.isEmpty())
        Application->ShowMessage(
            QStringLiteral("Wynik zapisany, ale dysk nie potwierdził zapisu: ") +
            saved->Unconfirmed);
    Hide();
    emit Saved();
    return true;
}
