/*
 * Defines the shared Form18 pointer, which starts null until it is assigned.
 */
#include "game/Znam_haslo_Trudny.h"

TForm18* Form18 = nullptr;
