/*
 * Ties TForm12 to Medium and starts its shared pointer as null.
 */
#include "scores/Koniec_Sredni.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : TCongratulationsForm(Difficulty::Medium) {}
