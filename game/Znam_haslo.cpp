/*
 * Defines the shared Form6 pointer, which starts null until it is assigned.
 */
#include "game/Znam_haslo.h"

TForm6* Form6 = nullptr;
