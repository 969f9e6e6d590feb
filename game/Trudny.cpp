/*
 * Defines the global pointer to the Hard game window, null at start.
 */
#include "game/Trudny.h"

TForm5* Form5 = nullptr;
