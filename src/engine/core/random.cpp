/*
 * Steps a 64-bit state and scrambles it into random bits, from which the Range functions draw; the
 * Random functions share the current engine's generator.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

// SplitMix64: every seed is a good one, including 0 and neighbouring day numbers.
uint64_t RandomGenerator::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
    // Returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    // The 64-bit span cannot overflow, even from INT_MIN to INT_MAX.
    return int(min + int64_t(Next() % uint64_t(int64_t{max} - min)));
}

float RandomGenerator::Range(float min, float max) {
    constexpr uint64_t STEPS = (1 << 24) - 1;
    // Draws 0 to 16777215, so the two extremes give exactly min and max.
    return float(min + (double{max} - min) * double(Next() & STEPS) / STEPS);
}

RandomGenerator& Random::Generator() {
    return Engine::Current().Generator();
}

int Random::Range(int min, int max) {
    return Generator().Range(min, max);
}

float Random::Range(float min, float max) {
    return Generator().Range(min, max);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}
