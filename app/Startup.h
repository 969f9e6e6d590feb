#pragma once

class TApplication;

// Makes `application` the program's, sets up the toolkit, names the application and creates
// every window in the order the program has always used. The entry point, the tests and the
// benchmarks start the program through this one function; a message sink or a fixed clock is
// set before it, since the windows' creation handlers already draw and may report.
void StartProgram(TApplication& application);
