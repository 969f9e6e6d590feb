#pragma once

#include <ctime>
#include <functional>

// The calendar clock and the C run-time generator, reached through one place so that a test
// can fix them.
namespace Runtime {

std::time_t CalendarSeconds();
void Seed(unsigned seed);
int NextRandom();

// An empty function restores the real clock or generator.
void SetClockForTesting(std::function<std::time_t()> clock);
void SetGeneratorForTesting(std::function<int()> generator);

} // namespace Runtime
