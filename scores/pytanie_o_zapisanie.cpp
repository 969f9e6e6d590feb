/*
 * Ties the common save question to the easy difficulty; Form7 starts null.
 */
#include "scores/pytanie_o_zapisanie.h"

TForm7* Form7 = nullptr;

TForm7::TForm7() : TSaveQuestionForm(Difficulty::Easy) {}
