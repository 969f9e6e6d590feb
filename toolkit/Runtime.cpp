/*
 * Each call asks a replaceable function first and falls back to the C library or system entropy
 * when it is empty.
 */
#include "toolkit/Runtime.h"

#include <cstdlib>
#include <random>

namespace Runtime {

namespace {
std::function<std::time_t()> FixedClock;
std::function<int()> FixedGenerator;
} // namespace

std::time_t CalendarSeconds() {
    return FixedClock ? FixedClock() : std::time(nullptr);
}

// Reseeds only std::rand, so an installed fixed generator keeps its own sequence.
void Seed(unsigned seed) {
    std::srand(seed);
}

int NextRandom() {
    return FixedGenerator ? FixedGenerator() : std::rand();
}

// Outside tests this draws nothing from std::rand, leaving its sequence undisturbed.
unsigned FreshSeed() {
    return FixedGenerator ? static_cast<unsigned>(FixedGenerator()) : std::random_device()();
}

void SetClockForTesting(std::function<std::time_t()> clock) {
    FixedClock = std::move(clock);
}

void SetGeneratorForTesting(std::function<int()> generator) {
    FixedGenerator = std::move(generator);
}

} // namespace Runtime
