#pragma once

#include "game/WordTable.h"

class TApplication;

// The program starts in two steps, which the entry point, the tests and the benchmarks take
// alike; a message sink or a fixed clock is set before the first. Between them the entry point
// finds the score folder and reads the words the games play, so that each game window draws its
// first word once, from the words it is made with.

// Makes `application` the program's, sets up the toolkit and names the application: all that a
// message window needs. No window of the program is made yet.
void StartToolkit(TApplication& application);

// Creates every window in the order the program has always used, each game window on its
// difficulty's words.
void StartProgram(const AllGameWords& words);
