// Arbitrary hand-off and high-score files through the readers and the save. Whatever the files
// hold, nothing may read out of bounds, a failed save must leave the table byte for byte, and
// a save that writes must leave a file that reads back as exactly the table it meant to write.
//
// An input is: one byte of flags (difficulty in the low two bits, then "no hand-off file" and
// "no high-score file"), the hand-off's length and bytes, the typed name's length and UTF-8
// bytes, and the rest is the high-score file.

#include "scores/ScoreFiles.h"
#include "toolkit/Application.h"
#include "toolkit/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

void Put(const QString& name, const QByteArray& bytes, bool present) {
    QFile::remove(name);
    if (!present)
        return;
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        __builtin_trap();
    file.write(bytes);
}

QByteArray Contents(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int Value(const QByteArray& scoreText) {
    return StrToInt(FromCodePage(scoreText));
}

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The score files live in the working directory; give the run one of its own.
    static QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input input(data, size);
    const uint8_t flags = input.Byte();
    const auto difficulty = static_cast<Difficulty>(std::min(flags & 3, 2) + 1);
    const QByteArray handOff = input.Bytes(input.Byte() % 8);
    const QString name = QString::fromUtf8(input.Bytes(input.Byte() % 64));
    const QByteArray table = input.Rest();

    const QString file = QString::fromLatin1(HighScoreFileName(difficulty));
    const bool tablePresent = !(flags & 8);
    Put("www.txt", handOff, !(flags & 4));
    Put(file, table, tablePresent);

    const QByteArray handedOff = ReadHandOff();
    Check(handedOff.size() <= 3);
    const ScoreTable stored = ReadHighScores(difficulty);
    for (const ScoreEntry& entry : stored)
        Check(entry.Name.size() <= MaxNameLength && entry.ScoreText.size() <= 3);

    std::optional<ScoreTable> expected;
    try {
        const std::array<int, 3> scores = {Value(stored[0].ScoreText), Value(stored[1].ScoreText),
                                           Value(stored[2].ScoreText)};
        expected = InsertScore(stored, scores, {FitName(name), handedOff}, Value(handedOff));
    } catch (const EConvertError&) {
    }

    bool failed = false;
    try {
        SaveScore(difficulty, name);
    } catch (const EConvertError&) {
        failed = true;
    }

    // The program never creates a high-score file.
    Check(QFile::exists(file) == tablePresent);
    const QByteArray after = Contents(file);
    if (failed || !expected) {
        Check(after == (tablePresent ? table : QByteArray()));
        return 0;
    }
    Check(after.size() >= table.size());
    Check(ReadHighScores(difficulty) == *expected);
    return 0;
}
