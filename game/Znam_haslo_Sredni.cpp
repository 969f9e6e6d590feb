/*
 * Defines the shared Form17 pointer, which starts null until it is assigned.
 */
#include "game/Znam_haslo_Sredni.h"

TForm17* Form17 = nullptr;
