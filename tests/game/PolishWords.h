#pragma once

#include "game/Letters.h"
#include "game/WordTable.h"

#include <string>
#include <string_view>

// Upper-case words as a game keeps them: one byte a letter, in Windows-1250.
inline std::string Packed(std::u16string_view words) {
    std::string packed;
    for (char16_t letter : words)
        packed += LetterCode(letter, Alphabet::Polish);
    return packed;
}

// Twelve Easy words, the nine Polish letters among them: word 1 is ŻABKA, 2 ŁÓDKA, 3 GĘŚLE.
inline constexpr std::u16string_view PolishEasyWords = u"ŻABKAŁÓDKAGĘŚLEŚLIWAMĄDRYRĘKAW"
                                                       u"ŻÓŁTYCIĄŻAĆWIEKBAŃKAWOŹNYŚWIAT";

inline GameWords PolishEasyList() {
    return *GameWords::PlayersList(Difficulty::Easy, Packed(PolishEasyWords));
}
