#pragma once

#include <cstddef>

// Every word in play is kept one byte a letter, in upper case, in Windows-1250, the code page of
// the score files: the game's own words are A to Z, which that code page keeps as ASCII, and a
// player's list may hold the nine Polish letters as well, each still one byte.
struct PolishLetter {
    char16_t Upper;
    char16_t Lower;
    unsigned char Code; // the upper-case letter in Windows-1250
};

inline constexpr PolishLetter PolishLetters[] = {
    {u'Ą', u'ą', 0xA5}, {u'Ć', u'ć', 0xC6}, {u'Ę', u'ę', 0xCA},
    {u'Ł', u'ł', 0xA3}, {u'Ń', u'ń', 0xD1}, {u'Ó', u'ó', 0xD3},
    {u'Ś', u'ś', 0x8C}, {u'Ź', u'ź', 0x8F}, {u'Ż', u'ż', 0xAF},
};

// Which letters a game takes: its own words are A to Z only, a player's list adds the nine.
enum class Alphabet { Latin, Polish };

// The upper-case letter's byte for a character of the alphabet, either case; '\0' for anything
// else.
constexpr char LetterCode(char16_t character, Alphabet alphabet) {
    if (character >= u'A' && character <= u'Z')
        return static_cast<char>(character);
    if (character >= u'a' && character <= u'z')
        return static_cast<char>(character - u'a' + u'A');
    if (alphabet == Alphabet::Polish)
        for (const PolishLetter& letter : PolishLetters)
            if (character == letter.Upper || character == letter.Lower)
                return static_cast<char>(letter.Code);
    return '\0';
}

// The upper-case character a letter's byte stands for; u'\0' for a byte that is no letter.
constexpr char16_t LetterCharacter(char code) {
    const auto byte = static_cast<unsigned char>(code);
    if (byte >= 'A' && byte <= 'Z')
        return byte;
    for (const PolishLetter& letter : PolishLetters)
        if (byte == letter.Code)
            return letter.Upper;
    return u'\0';
}

static_assert(LetterCharacter(LetterCode(u'ż', Alphabet::Polish)) == u'Ż');
static_assert(LetterCode(u'ż', Alphabet::Latin) == '\0');
