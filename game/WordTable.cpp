/*
 * Supplies the words a game draws from, either a built-in table checked at compile time or a
 * player's packed list. PlayWordList starts with every difficulty on its own table and swaps in
 * the player's words where PlayersList accepts them. A GameWords object then serves words by
 * number from 1, a null Players pointer meaning the built-in table. The free functions at the end
 * turn a word into box numbers or displayable text.
 */
#include "game/WordTable.h"

#include "game/WordList.h"

#include <array>
#include <utility>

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
            // The length must match exactly: an Easy word such as SZNUR fills 5 boxes, so a
            // 6-letter entry in that column stops the build.
            if (word.size() != static_cast<size_t>(WordLength(difficulty)))
                return false;
            for (char letter : word)
                if (letter < 'A' || letter > 'Z')
                    return false;
        }
    return true;
}
static_assert(WordsFitTheirBoxes(), "a word must fill its difficulty's boxes with A to Z only");
static_assert(WordsPerTable >= FewestWordsToPlay, "the game's own words make a game too");

} // namespace

std::string_view WordOf(Difficulty difficulty, int number) {
    // A number outside the table would read past it; the first word is a harmless stand-in.
    if (number < 1 || number > WordsPerTable)
        number = 1;
    return Words[number - 1][DifficultyIndex(difficulty)];
}

GameWords::GameWords(Difficulty difficulty) : Rules(difficulty) {}

GameWords::GameWords(Difficulty difficulty, std::shared_ptr<const std::string> players)
    : Rules(difficulty), Players(std::move(players)) {}

std::optional<GameWords> GameWords::PlayersList(Difficulty difficulty, std::string packed) {
    const auto letters = static_cast<size_t>(WordLength(difficulty));
    // At Medium, 72 bytes make exactly 12 words and pass; 66 bytes make 11 and are refused, as are
    // 73, which leave a stray byte. An empty string divides evenly but fails the count.
    if (packed.size() % letters != 0 || packed.size() / letters < FewestWordsToPlay)
        return std::nullopt;
    return GameWords(difficulty, std::make_shared<const std::string>(std::move(packed)));
}

int GameWords::Count() const {
    // The division is exact because PlayersList refuses a string holding a partial word.
    return Players == nullptr ? WordsPerTable
                              : static_cast<int>(Players->size()) / WordLength(Rules);
}

std::string_view GameWords::Word(int number) const {
    if (Players == nullptr)
        return WordOf(Rules, number);
    if (number < 1 || number > Count())
        number = 1;
    const auto letters = static_cast<size_t>(WordLength(Rules));
    // Word 3 at length 5 starts at byte 10. The view points into the shared string, so it is valid
    // only while some GameWords copy still holds that string.
    return std::string_view(*Players).substr(static_cast<size_t>(number - 1) * letters, letters);
}

AllGameWords OwnWords() {
    // GameWords has no default constructor, so the array cannot be made empty and filled later;
    // the index pack constructs each element in place.
    return []<std::size_t... Index>(std::index_sequence<Index...>) {
        return AllGameWords{GameWords(AllDifficulties[Index])...};
    }
    (std::make_index_sequence<std::size(AllDifficulties)>());
}

AllGameWords PlayWordList(WordList list) {
    AllGameWords played = OwnWords();
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        // The string is moved out of the by-value list; when it is refused, the built-in table set
        // above stays.
        if (auto players = GameWords::PlayersList(difficulty, std::move(list.Words[index])))
            played[index] = std::move(*players);
    }
    return played;
}

// Scans the whole word, so a repeated letter gives every box in rising order: K in KARTKA gives 1
// and 5.
std::vector<int> BoxesOf(std::string_view word, char letter) {
    std::vector<int> boxes;
    for (size_t i = 0; i < word.size(); ++i)
        if (word[i] == letter)
            boxes.push_back(static_cast<int>(i) + 1);
    return boxes;
}

QString WordText(std::string_view word) {
    QString text;
    text.reserve(static_cast<qsizetype>(word.size()));
    // The stored byte is a Windows-1250 code, which can differ from the Unicode value (Ł is 0xA3
    // there but U+0141), hence the conversion for each letter.
    for (char letter : word)
        text += QChar(LetterCharacter(letter));
    return text;
}

QStringList LettersInBoxOrder(std::string_view word) {
    QStringList letters;
    letters.reserve(static_cast<qsizetype>(word.size()));
    for (char letter : word)
        letters << QString(QChar(LetterCharacter(letter)));
    return letters;
}
