/*
 * Ties the common name-entry window to the easy difficulty; Form8 starts null.
 */
#include "scores/Zapisanie_wyniku.h"

TForm8* Form8 = nullptr;

TForm8::TForm8() : TNameEntryForm(Difficulty::Easy) {}
