/*
 * Defines the global pointer to the Hard lost window, null at start.
 */
#include "game/Przegrales_Trudny.h"

TForm21* Form21 = nullptr;
