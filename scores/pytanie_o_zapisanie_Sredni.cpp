/*
 * Ties the common save question to the medium difficulty; Form14 starts null.
 */
#include "scores/pytanie_o_zapisanie_Sredni.h"

TForm14* Form14 = nullptr;

TForm14::TForm14() : TSaveQuestionForm(Difficulty::Medium) {}
