/*
 * Ties the common save question to the hard difficulty; Form19 starts null.
 */
#include "scores/pytanie_o_zapisanie_Trudny.h"

TForm19* Form19 = nullptr;

TForm19::TForm19() : TSaveQuestionForm(Difficulty::Hard) {}
