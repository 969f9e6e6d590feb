#pragma once

#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

// What a screen reader says of the outcome of one key in a game window: one short phrase each,
// in the words a seeing player reads off the board. Letters and words are upper case, given as
// the game keeps them (a byte a letter, Polish ones included) and said as written; boxes are
// numbered from 1, levels are the level label's numbers.

// "A: kratki 2 i 4. Punkty: 3."
QString HitPhrase(char letter, const std::vector<int>& boxes, int points);
// "Q: pudło. Błędy: 3 z 11."
QString MissPhrase(char letter, int misses, int pieces);
// "Błędy: 3 z 11": how far the gallows has grown, as its caption tells a reader.
QString MissesPhrase(int misses, int pieces);
// "Kratki: A, pusta, A. Błędy: 1 z 11. Punkty: 2. Poziom: 1.": the whole board at a glance;
// `boxes` holds each box's text, empty for an empty box.
QString BoardPhrase(const QStringList& boxes, int misses, int pieces, int points, int level);
// "Hasło LAMPA odgadnięte. Punkty: 5. Poziom: 2."
QString SolvedPhrase(std::string_view word, int points, int level);
// "Hasło: KARAŚ": the word a lost game missed, as the player reads it.
QString MissedWordPhrase(const QString& word);
