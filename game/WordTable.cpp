#include "game/WordTable.h"

#include <array>

namespace {

// Row n holds word number n of Easy, Medium and Hard: five, six and seven letters.
constexpr std::array<std::array<std::string_view, 3>, WordsPerTable> Words = {{
    {"SZNUR", "ZABAWA", "MONITOR"}, {"RADIO", "SZPARA", "SPODNIE"}, {"POMPA", "GAZETA", "CZAJNIK"},
    {"ROBAK", "DONICA", "MATERAC"}, {"FOTEL", "ZESZYT", "DRABINA"}, {"SZAFA", "PLECAK", "KLAWISZ"},
    {"ZEGAR", "AFRYKA", "ENERGIA"}, {"WOREK", "DRZEWO", "FABRYKA"}, {"PAUZA", "TAPETA", "MASZYNA"},
    {"DZBAN", "LISTWA", "WALIZKA"}, {"SZYBA", "CHMURY", "SPINACZ"}, {"TRAWA", "FIRANA", "SAMOLOT"},
    {"ROWER", "REGIPS", "RAKIETA"}, {"BIURO", "DZIURA", "SPUTNIK"}, {"PALEC", "MARKER", "TOMBOLA"},
    {"SCENA", "DREWNO", "KRUSZEC"}, {"KLUCZ", "KARTKA", "KOMENDA"}, {"CHLEB", "SREBRO", "ALKOHOL"},
    {"DESKA", "CZARNY", "PLANETA"}, {"DYWAN", "KOMPAS", "AUTOBUS"}, {"KARTA", "KACZOR", "AMERYKA"},
    {"WYSPA", "KACZKA", "PLANSZA"}, {"PILOT", "BLACHA", "FAKTURA"}, {"WAZON", "STRONA", "ESKIMOS"},
    {"LAMPA", "STATEK", "PROGRAM"}, {"NOTES", "KLAMKA", "GNIAZDO"},
}};

constexpr bool WordsFitTheirBoxes() {
    for (const auto& row : Words)
        for (int column = 0; column < 3; ++column) {
            if (row[column].size() != static_cast<size_t>(5 + column))
                return false;
            for (char letter : row[column])
                if (letter < 'A' || letter > 'Z')
                    return false;
        }
    return true;
}
static_assert(WordsFitTheirBoxes(), "a word must fill its difficulty's boxes with A to Z only");

} // namespace

std::string_view WordOf(Difficulty difficulty, int number) {
    // A number outside the table would read past it; the first word is a harmless stand-in.
    if (number < 1 || number > WordsPerTable)
        number = 1;
    return Words[number - 1][static_cast<int>(difficulty) - 1];
}

std::vector<int> BoxesOf(std::string_view word, char letter) {
    std::vector<int> boxes;
    for (size_t i = 0; i < word.size(); ++i)
        if (word[i] == letter)
            boxes.push_back(static_cast<int>(i) + 1);
    return boxes;
}

QStringList LettersInBoxOrder(std::string_view word) {
    QStringList letters;
    letters.reserve(static_cast<qsizetype>(word.size()));
    for (char letter : word)
        letters << QString(QChar::fromLatin1(letter));
    return letters;
}
