/*
 * Ties the common name-entry window to the hard difficulty; Form20 starts null.
 */
#include "scores/Zapisanie_wyniku_Trudny.h"

TForm20* Form20 = nullptr;

TForm20::TForm20() : TNameEntryForm(Difficulty::Hard) {}
