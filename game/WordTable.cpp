#include "game/WordTable.h"

#include <array>

namespace {

// Row n holds word number n of Easy, Medium and Hard, in the order of AllDifficulties.
constexpr std::array<std::array<std::string_view, std::size(AllDifficulties)>, WordsPerTable>
    Words = {{
        {"SZNUR", "ZABAWA", "MONITOR"}, {"RADIO", "SZPARA", "SPODNIE"},
        {"POMPA", "GAZETA", "CZAJNIK"}, {"ROBAK", "DONICA", "MATERAC"},
        {"FOTEL", "ZESZYT", "DRABINA"}, {"SZAFA", "PLECAK", "KLAWISZ"},
        {"ZEGAR", "AFRYKA", "ENERGIA"}, {"WOREK", "DRZEWO", "FABRYKA"},
        {"PAUZA", "TAPETA", "MASZYNA"}, {"DZBAN", "LISTWA", "WALIZKA"},
        {"SZYBA", "CHMURY", "SPINACZ"}, {"TRAWA", "FIRANA", "SAMOLOT"},
        {"ROWER", "REGIPS", "RAKIETA"}, {"BIURO", "DZIURA", "SPUTNIK"},
        {"PALEC", "MARKER", "TOMBOLA"}, {"SCENA", "DREWNO", "KRUSZEC"},
        {"KLUCZ", "KARTKA", "KOMENDA"}, {"CHLEB", "SREBRO", "ALKOHOL"},
        {"DESKA", "CZARNY", "PLANETA"}, {"DYWAN", "KOMPAS", "AUTOBUS"},
        {"KARTA", "KACZOR", "AMERYKA"}, {"WYSPA", "KACZKA", "PLANSZA"},
        {"PILOT", "BLACHA", "FAKTURA"}, {"WAZON", "STRONA", "ESKIMOS"},
        {"LAMPA", "STATEK", "PROGRAM"}, {"NOTES", "KLAMKA", "GNIAZDO"},
    }};

constexpr bool WordsFitTheirBoxes() {
    for (const auto& row : Words)
        for (Difficulty difficulty : AllDifficulties) {
            const std::string_view word = row[DifficultyIndex(difficulty)];
            if (word.size() != static_cast<size_t>(WordLength(difficulty)))
                return false;
            for (char letter : word)
                if (letter < 'A' || letter > 'Z')
                    return false;
        }
    return true;
}
static_assert(WordsFitTheirBoxes(), "a word must fill its difficulty's boxes with A to Z only");

// A player's list, where one is in play; empty for a difficulty that plays its table.
std::array<std::string, std::size(AllDifficulties)> PlayersWords;

} // namespace

int WordCount(Difficulty difficulty) {
    const std::string& players = PlayersWords[DifficultyIndex(difficulty)];
    return players.empty() ? WordsPerTable
                           : static_cast<int>(players.size()) / WordLength(difficulty);
}

void PlayWords(Difficulty difficulty, std::string packed) {
    PlayersWords[DifficultyIndex(difficulty)] = std::move(packed);
}

std::string_view WordOf(Difficulty difficulty, int number) {
    // A number outside the words would read past them; the first word is a harmless stand-in.
    if (number < 1 || number > WordCount(difficulty))
        number = 1;
    const std::string_view players = PlayersWords[DifficultyIndex(difficulty)];
    if (players.empty())
        return Words[number - 1][DifficultyIndex(difficulty)];
    const auto letters = static_cast<size_t>(WordLength(difficulty));
    return players.substr(static_cast<size_t>(number - 1) * letters, letters);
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
