// Arbitrary hand-off and high-score bytes through the readers and the save, all in memory.
// Whatever the bytes hold, nothing may read out of bounds, the part a reader takes from a file
// must read as the whole would, a failed save must be a conversion error, and a save that
// writes must give bytes that read back as exactly the table it meant to write, with the old
// tail kept behind it.
//
// An input is: one byte of flags (4 for "no hand-off file", 8 for "no high-score file"; the
// other bits are not read), the hand-off's length and bytes, the typed name's length and UTF-8
// bytes, and the rest is the high-score file.

#include "scores/ScoreFormat.h"
#include "toolkit/Exception.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : Data(data), Size(size) {}

    uint8_t Byte() { return Offset < Size ? Data[Offset++] : 0; }

    QByteArray Bytes(size_t count) {
        count = std::min(count, Size - Offset);
        QByteArray bytes(reinterpret_cast<const char*>(Data + Offset),
                         static_cast<qsizetype>(count));
        Offset += count;
        return bytes;
    }

    QByteArray Rest() { return Bytes(Size - Offset); }

private:
    const uint8_t* Data;
    size_t Size;
    size_t Offset = 0;
};

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input input(data, size);
    const uint8_t flags = input.Byte();
    QByteArray handOffFile = input.Bytes(input.Byte() % 8);
    const QString name = QString::fromUtf8(input.Bytes(input.Byte() % 64));
    QByteArray tableFile = input.Rest();
    // A missing file reads as an empty one.
    if (flags & 4)
        handOffFile.clear();
    if (flags & 8)
        tableFile.clear();

    const QByteArray handOff = ParseHandOff(handOffFile);
    Check(handOff.size() <= 3);
    Check(ParseHandOff(handOffFile.first(std::min(handOffFile.size(), HandOffReadLength))) ==
          handOff);
    const ScoreTable stored = ParseHighScores(tableFile);
    for (const ScoreEntry& entry : stored)
        Check(entry.Name.size() <= MaxNameLength && entry.ScoreText.size() <= 3);
    Check(ParseHighScores(tableFile.first(std::min(tableFile.size(), HighScoreReadLength))) ==
          stored);

    const QByteArray fitted = FitName(name);
    Check(fitted.size() <= MaxNameLength && !fitted.contains(NameMark));

    std::optional<ScoreTable> placed;
    try {
        placed = PlaceScore(stored, handOff, name);
    } catch (const EConvertError&) {
        return 0;
    }
    // Without a table there is no stored score to compare with, so nothing can be placed.
    Check(!tableFile.isEmpty());
    if (!placed)
        return 0;
    const QByteArray written = HighScoreBytes(tableFile, *placed);
    const qsizetype tableLength = HighScoreBytes(QByteArray(), *placed).size();
    Check(ParseHighScores(written) == *placed);
    Check(written.size() == std::max(tableLength, tableFile.size()));
    Check(written.sliced(tableLength) == tableFile.sliced(std::min(tableLength, tableFile.size())));
    return 0;
}
