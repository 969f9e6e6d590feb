#include "scores/HandOff.h"

#include "scores/ScoreFiles.h"
#include "toolkit/Text.h"

#include <QFileInfo>

#include <map>
#include <utility>

namespace {

// One count for hand-offs and saves, so that a save can tell which windows were opened before it.
// It runs on over the whole process, so nothing numbered by an earlier run of the windows can
// pass for a later one.
quint64 LastSerial = 0;

quint64 NextSerial() {
    return ++LastSerial;
}

// What the program itself last put in the hand-off file, known by the file's full name: the
// working folder is where the saves read it. Empty while no hand-off of this run is known to be
// there whole.
struct Written {
    QString File;
    quint64 Serial = 0;
};
Written LastWritten;

QString HandOffPath() {
    return QFileInfo(QString::fromLatin1(HandOffFileName)).absoluteFilePath();
}

// When each game's points were last saved.
std::map<std::pair<Difficulty, int>, quint64> SavedAt;

} // namespace

HandedPoints NewHandOff(Difficulty difficulty, int game, int points, GameExit wayBack) {
    return {difficulty, game, points, wayBack, NextSerial()};
}

void Deliver(const HandedPoints& points) {
    // A write that fails may leave the file as it was or, where it is rewritten in place, part
    // of the new one: either way no hand-off is known to be there.
    LastWritten = {};
    WriteHandOff(ToCodePage(IntToStr(points.Points)));
    LastWritten = {HandOffPath(), points.Serial};
}

bool AlreadySaved(const HandedPoints& points) {
    const auto saved = SavedAt.find({points.GameDifficulty, points.Game});
    return saved != SavedAt.end() && saved->second > points.Serial;
}

int SaveHandedPoints(const HandedPoints& points, const QString& typedName) {
    if (points.Serial == 0)
        throw EWriteError(QStringLiteral("brak punktów gry do zapisania"));
    if (AlreadySaved(points))
        throw EWriteError(QStringLiteral("wynik tej gry został już zapisany"));
    if (LastWritten.Serial != points.Serial || LastWritten.File != HandOffPath())
        Deliver(points);
    const int place = SaveScore(points.GameDifficulty, typedName).Place;
    SavedAt[{points.GameDifficulty, points.Game}] = NextSerial();
    return place;
}
