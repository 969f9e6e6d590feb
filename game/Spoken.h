#pragma once

#include <QString>

#include <string_view>
#include <vector>

// What a screen reader says of the outcome of one key in a game window: one short phrase each,
// in the words a seeing player reads off the board. Letters and words are upper case, boxes are
// numbered from 1, levels are the level label's numbers.

// "A: kratki 2 i 4. Punkty: 3."
QString HitPhrase(char letter, const std::vector<int>& boxes, int points);
// "Q: pudło. Błędy: 3 z 11."
QString MissPhrase(char letter, int misses, int pieces);
// "Hasło LAMPA odgadnięte. Punkty: 5. Poziom: 2."
QString SolvedPhrase(std::string_view word, int points, int level);
