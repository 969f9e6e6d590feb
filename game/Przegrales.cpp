/*
 * Defines the global pointer to the Easy lost window, null at start.
 */
#include "game/Przegrales.h"

TForm10* Form10 = nullptr;
