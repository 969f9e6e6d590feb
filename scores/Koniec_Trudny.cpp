/*
 * Ties TForm22 to Hard and starts its shared pointer as null.
 */
#include "scores/Koniec_Trudny.h"

TForm22* Form22 = nullptr;

TForm22::TForm22() : TCongratulationsForm(Difficulty::Hard) {}
