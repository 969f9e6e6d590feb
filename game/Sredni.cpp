/*
 * Defines the global pointer to the Medium game window, null at start.
 */
#include "game/Sredni.h"

TForm4* Form4 = nullptr;
