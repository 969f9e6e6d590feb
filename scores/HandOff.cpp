#include "scores/HandOff.h"

#include "toolkit/Text.h"

#include <QFileInfo>

namespace {

QString HandOffPath() {
    return QFileInfo(QString::fromLatin1(HandOffFileName)).absoluteFilePath();
}

} // namespace

PointsOffer SaveLedger::NewOffer(Difficulty difficulty, int game, int points, GameExit wayBack) {
    return {difficulty, game, points, wayBack, ++LastSerial};
}

void SaveLedger::HandOver(const PointsOffer& offer) {
    // A write that fails may leave the file as it was or, where it is rewritten in place, part
    // of the new one: either way no hand-off is known to be there. One that went through but
    // whose flush failed is there for the saves of this run, which are all that read it.
    HandedOver = 0;
    WriteHandOff(ToCodePage(IntToStr(offer.Points)));
    HandOffFile = HandOffPath();
    HandedOver = offer.Serial;
}

bool SaveLedger::IsSaved(const PointsOffer& offer) const {
    const auto saved = SavedAt.find({offer.GameDifficulty, offer.Game});
    return saved != SavedAt.end() && saved->second > offer.Serial;
}

SavedScore SaveLedger::Save(const PointsOffer& offer, const QString& typedName) {
    if (HandedOver != offer.Serial || HandOffFile != HandOffPath())
        HandOver(offer);
    const SavedScore saved = SaveScore(offer.GameDifficulty, typedName);
    SavedAt[{offer.GameDifficulty, offer.Game}] = ++LastSerial;
    return saved;
}
