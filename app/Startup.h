#pragma once

// Names the application and creates every window in the order the program has always used.
// The entry point and the tests start the program through this one function.
void StartProgram();

// Makes the embedded pictures and icons readable; StartProgram does it too, and again is harmless.
void LoadResources();
