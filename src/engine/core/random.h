#pragma once

#include <cstdint>

/// A small seedable generator that draws the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : state(seed) {}

    uint64_t Next();
    /// From min up to but excluding max; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max);

private:
    uint64_t state;
};

/// Draws from the running engine's generator.
namespace Random {

RandomGenerator& Generator();
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();

} // namespace Random
