/*
 * Ties the common name-entry window to the medium difficulty; Form15 starts null.
 */
#include "scores/Zapisanie_wyniku_Sredni.h"

TForm15* Form15 = nullptr;

TForm15::TForm15() : TNameEntryForm(Difficulty::Medium) {}
