#include "scores/ScoreFormat.h"

#include "toolkit/Runtime.h"
#include "toolkit/Text.h"

#include <algorithm>

namespace {

constexpr int FillerLength = 7012;
constexpr int MaxScoreLength = 3;
constexpr char ScoreMark = 'a';

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : Bytes(bytes) {}

    void Skip(qsizetype count) { Position = std::min(Position + count, Bytes.size()); }

    // Takes characters until the mark has been read or `readLimit` characters have gone by,
    // keeping at most `keepLimit` of them. The mark itself is consumed, so the next field starts
    // right after it; bytes that end early leave the field as far as it got.
    QByteArray Field(char mark, int keepLimit, int readLimit) {
        QByteArray field;
        for (int read = 0; read < readLimit && Position < Bytes.size(); ++read) {
            const char c = Bytes[Position++];
            if (c == mark)
                break;
            if (field.size() < keepLimit)
                field.append(c);
        }
        return field;
    }

private:
    const QByteArray& Bytes;
    qsizetype Position = 0;
};

int ScoreValue(const QByteArray& scoreText) {
    return StrToInt(FromCodePage(scoreText));
}

} // namespace

const qsizetype HighScoreReadLength = 3 * (FillerLength + MaxNameLength + 1 + MaxScoreLength + 1);

QByteArray ParseHandOff(const QByteArray& bytes) {
    QByteArray digits = Reader(bytes).Field(ScoreMark, static_cast<int>(HandOffReadLength),
                                            static_cast<int>(HandOffReadLength));
    const bool number =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.size() <= MaxScoreLength || !number)
        return digits.first(std::min<qsizetype>(digits.size(), MaxScoreLength));
    // Points of a thousand or more do not fit a table's three digits; they are stored as the
    // most a table holds rather than cut to a smaller number.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove(0, 1);
    return digits.size() > MaxScoreLength ? QByteArray(MaxScoreLength, '9') : digits;
}

QByteArray HandOffBytes(const QByteArray& pointsText) {
    return pointsText + ScoreMark;
}

ScoreTable ParseHighScores(const QByteArray& bytes) {
    Reader reader(bytes);
    ScoreTable entries;
    for (ScoreEntry& entry : entries) {
        // The filler carries nothing and may well contain the name mark; it is skipped by count.
        reader.Skip(FillerLength);
        entry.Name = reader.Field(NameMark, MaxNameLength, MaxNameLength + 1);
        entry.ScoreText = reader.Field(ScoreMark, MaxScoreLength, MaxScoreLength + 1);
    }
    return entries;
}

QByteArray HighScoreBytes(const QByteArray& old, const ScoreTable& entries) {
    QByteArray table;
    for (const ScoreEntry& entry : entries) {
        for (int i = 0; i < FillerLength; ++i)
            table.append(static_cast<char>('0' + static_cast<unsigned>(Runtime::NextRandom()) % 9));
        table += entry.Name + NameMark + entry.ScoreText + ScoreMark;
    }
    if (old.size() > table.size())
        table += old.sliced(table.size());
    return table;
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

std::optional<ScoreTable> PlaceScore(const ScoreTable& stored, const QByteArray& handOff,
                                     const QString& typedName) {
    const std::array<int, 3> scores = {ScoreValue(stored[0].ScoreText),
                                       ScoreValue(stored[1].ScoreText),
                                       ScoreValue(stored[2].ScoreText)};
    const int score = ScoreValue(handOff);
    return InsertScore(stored, scores, {FitName(typedName), handOff}, score);
}
