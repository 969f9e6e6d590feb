#pragma once

#include <ctime>
#include <functional>

// The calendar clock and the C run-time generator, reached through one place so that a test
// can fix them.
namespace Runtime {

std::time_t CalendarSeconds();
void Seed(unsigned seed);
int NextRandom();
// A seed for a generator of a piece's own: from the system's entropy, or in a test the fixed
// generator's next number, so that a test fixes every draw through one seam.
unsigned FreshSeed();

// An empty function restores the real clock or generator.
void SetClockForTesting(std::function<std::time_t()> clock);
void SetGeneratorForTesting(std::function<int()> generator);

} // namespace Runtime
