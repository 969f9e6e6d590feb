/*
 * Ties TForm11 to Easy and starts its shared pointer as null.
 */
#include "scores/Koniec.h"

TForm11* Form11 = nullptr;

TForm11::TForm11() : TCongratulationsForm(Difficulty::Easy) {}
