#include "scores/ScoreFiles.h"

#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <cstdio>
#include <memory>

namespace {

constexpr const char* HandOffFileName = "www.txt";
constexpr int FillerLength = 7012;
constexpr int MaxScoreLength = 3;
constexpr char ScoreMark = 'a';

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const char* name, const char* mode) {
    return File(std::fopen(name, mode));
}

// A file is only ever open within one handler on the user-interface thread, so the stream
// needs no lock around each of its twenty thousand characters.
int GetChar(std::FILE* file) {
    return getc_unlocked(file);
}
void PutChar(std::FILE* file, char c) {
    putc_unlocked(static_cast<unsigned char>(c), file);
}

// Takes characters until the mark has been read or `readLimit` characters have gone by, keeping
// at most `keepLimit` of them. The mark itself is consumed, so the next field starts right after
// it; a file that ends early leaves the field as far as it got.
QByteArray ReadField(std::FILE* file, char mark, int keepLimit, int readLimit) {
    QByteArray field;
    for (int read = 0; read < readLimit; ++read) {
        const int c = GetChar(file);
        if (c == EOF || c == static_cast<unsigned char>(mark))
            break;
        if (field.size() < keepLimit)
            field.append(static_cast<char>(c));
    }
    return field;
}

void WriteBytes(std::FILE* file, const QByteArray& bytes) {
    for (char c : bytes)
        PutChar(file, c);
}

ScoreEntry ReadEntry(std::FILE* file) {
    // The filler carries nothing and may well contain the name mark; it is skipped by count.
    for (int skipped = 0; skipped < FillerLength && GetChar(file) != EOF; ++skipped) {
    }
    ScoreEntry entry;
    entry.Name = ReadField(file, NameMark, MaxNameLength, MaxNameLength + 1);
    entry.ScoreText = ReadField(file, ScoreMark, MaxScoreLength, MaxScoreLength + 1);
    return entry;
}

void WriteEntry(std::FILE* file, const ScoreEntry& entry) {
    for (int i = 0; i < FillerLength; ++i)
        PutChar(file, static_cast<char>('0' + static_cast<unsigned>(Runtime::NextRandom()) % 9));
    WriteBytes(file, entry.Name);
    PutChar(file, NameMark);
    WriteBytes(file, entry.ScoreText);
    PutChar(file, ScoreMark);
}

int ScoreValue(const QByteArray& scoreText) {
    return StrToInt(FromCodePage(scoreText));
}

} // namespace

void WriteHandOff(const QByteArray& pointsText) {
    // A directory the player cannot write to costs the hand-off, nothing else.
    File file = Open(HandOffFileName, "wb");
    if (!file)
        return;
    WriteBytes(file.get(), pointsText);
    PutChar(file.get(), ScoreMark);
}

QByteArray ReadHandOff() {
    File file = Open(HandOffFileName, "rb");
    if (!file)
        return {};
    return ReadField(file.get(), ScoreMark, MaxScoreLength, MaxScoreLength);
}

QByteArray HighScoreFileName(Difficulty difficulty) {
    return "High" + QByteArray::number(static_cast<int>(difficulty)) + ".txt";
}

ScoreTable ReadHighScores(Difficulty difficulty) {
    ScoreTable entries;
    File file = Open(HighScoreFileName(difficulty).constData(), "rb");
    if (!file)
        return entries;
    for (ScoreEntry& entry : entries)
        entry = ReadEntry(file.get());
    return entries;
}

void WriteHighScores(Difficulty difficulty, const ScoreTable& entries) {
    // Update in place, never create or cut: the files are put in place by the installation, and
    // a shorter table simply leaves the old tail behind its third entry, where no reader looks.
    File file = Open(HighScoreFileName(difficulty).constData(), "r+b");
    if (!file)
        return;
    for (const ScoreEntry& entry : entries)
        WriteEntry(file.get(), entry);
}

QByteArray FitName(const QString& typedName) {
    QByteArray name = ToCodePage(typedName);
    name.removeIf([](char c) { return c == NameMark; });
    name.truncate(MaxNameLength);
    return name;
}

std::optional<ScoreTable> InsertScore(const ScoreTable& stored, const std::array<int, 3>& scores,
                                      const ScoreEntry& entry, int score) {
    const auto& [first, second, third] = stored;
    const auto& [s1, s2, s3] = scores;
    if (score > s1 && score > s2 && score > s3)
        return ScoreTable{entry, first, second};
    if (score <= s1 && score > s2 && score > s3)
        return ScoreTable{first, entry, second};
    if (score <= s1 && score <= s2 && score > s3)
        return ScoreTable{first, second, entry};
    return std::nullopt;
}

void SaveScore(Difficulty difficulty, const QString& typedName) {
    const QByteArray handOff = ReadHandOff();
    const ScoreTable stored = ReadHighScores(difficulty);
    // Every conversion runs before the write, so a damaged file fails the save without a byte
    // of the table being touched.
    const std::array<int, 3> scores = {ScoreValue(stored[0].ScoreText),
                                       ScoreValue(stored[1].ScoreText),
                                       ScoreValue(stored[2].ScoreText)};
    const int score = ScoreValue(handOff);
    if (auto table = InsertScore(stored, scores, {FitName(typedName), handOff}, score))
        WriteHighScores(difficulty, *table);
}
