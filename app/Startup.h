#pragma once

// Names the application and creates every window in the order the program has always used.
// The entry point and the tests start the program through this one function.
void StartProgram();

// Work no window needs before the main menu is on screen, done once it has been painted.
void PrepareInIdleTime();
