/*
 * Builds the Polish sentences from plain values and keeps no state. The phrases share their parts:
 * letters go through one conversion, and the count of misses is worded in one place for both the
 * single miss and the whole board.
 */
#include "game/Spoken.h"

#include "game/Letters.h"
#include "game/WordTable.h"

namespace {

// As written, Polish letters too: "Ż", not the byte it is kept in.
QString Letter(char letter) {
    return QString(QChar(LetterCharacter(letter)));
}

// "2", "2 i 4", "1, 3 i 5": as the numbers would be read out.
QString NumberList(const std::vector<int>& numbers) {
    QString list;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // For 1, 3 and 5 the second number gets a comma, and the third, where i + 1 equals the
        // size, gets the "i".
        if (i > 0)
            list += i + 1 == numbers.size() ? QStringLiteral(" i ") : QStringLiteral(", ");
        list += QString::number(numbers[i]);
    }
    return list;
}

} // namespace

QString HitPhrase(char letter, const std::vector<int>& boxes, int points) {
    return QStringLiteral("%1: %2 %3. Punkty: %4.")
        .arg(Letter(letter),
             boxes.size() == 1 ? QStringLiteral("kratka") : QStringLiteral("kratki"),
             NumberList(boxes))
        .arg(points);
}

QString MissesPhrase(int misses, int pieces) {
    // Has no full stop of its own, since the phrases that take it in add one.
    return QStringLiteral("Błędy: %1 z %2").arg(misses).arg(pieces);
}

QString MissPhrase(char letter, int misses, int pieces) {
    return QStringLiteral("%1: pudło. %2.").arg(Letter(letter), MissesPhrase(misses, pieces));
}

QString BoardPhrase(const QStringList& boxes, int misses, int pieces, int points, int level) {
    QStringList letters;
    for (const QString& box : boxes)
        letters << (box.isEmpty() ? QStringLiteral("pusta") : box);
    // The two texts go in together in one pass; the single calls then fill the lowest marker left,
    // so points must come before level.
    return QStringLiteral("Kratki: %1. %2. Punkty: %3. Poziom: %4.")
        .arg(letters.join(QStringLiteral(", ")), MissesPhrase(misses, pieces))
        .arg(points)
        .arg(level);
}

QString SolvedPhrase(std::string_view word, int points, int level) {
    return QStringLiteral("Hasło %1 odgadnięte. Punkty: %2. Poziom: %3.")
        .arg(WordText(word))
        .arg(points)
        .arg(level);
}

QString MissedWordPhrase(const QString& word) {
    return QStringLiteral("Hasło: %1").arg(word);
}
