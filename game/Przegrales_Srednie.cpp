/*
 * Defines the global pointer to the Medium lost window, null at start.
 */
#include "game/Przegrales_Srednie.h"

TForm16* Form16 = nullptr;
