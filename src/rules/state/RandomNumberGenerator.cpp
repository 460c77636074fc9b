/*
 * Turns a seed into a repeatable run of numbers and scales them to ranges. Each sample overwrites
 * one table entry and moves both indices on, so an extra or missing draw shifts what all later
 * calls return. `RandomNumberGenerator` wraps the generator and remembers its seed and the last
 * value handed out.
 */
#include "rules/state/RandomNumberGenerator.h"

#include "core/Random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Corvanta {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedBase = 161803398;

/// Multiplying by this rounds differently from dividing by the modulus.
constexpr double kFractionScale = 4.656612875245797e-10;

int32_t WrappingDifference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + kModulus : value;
}

} // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed) {
    // `std::abs` of the smallest int would overflow, so the largest int stands in for it. Seeds 5
    // and -5 give the same sequence.
    const int32_t magnitude = seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed);
    int32_t previous = kSeedBase - magnitude;
    int32_t current = 1;
    m_Table[kSize] = previous;
    for (int i = 1; i < kSize; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each entry from 1 to
        // 54 exactly once.
        m_Table[21 * i % kSize] = current;
        previous = std::exchange(current, Lifted(WrappingDifference(previous, current)));
    }
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= kSize; ++i)
            m_Table[i] = Lifted(WrappingDifference(m_Table[i], m_Table[1 + (i + 30) % kSize]));
}

int SubtractiveGenerator::Sample() {
    // Both indices go from 55 back to 1, which passes over entry 0.
    m_IndexA = m_IndexA % kSize + 1;
    m_IndexB = m_IndexB % kSize + 1;
    const int32_t difference = WrappingDifference(m_Table[m_IndexA], m_Table[m_IndexB]);
    // A difference of -5 becomes 2147483642. The modulus itself is lowered by one, so that
    // `Fraction` stays below 1.
    return m_Table[m_IndexA] = difference == kModulus ? kModulus - 1 : Lifted(difference);
}

int SubtractiveGenerator::Below(int maxValue) {
    if (maxValue < 0)
        throw std::invalid_argument("'maxValue' must be greater than zero.");
    return static_cast<int>(Fraction() * maxValue);
}

int SubtractiveGenerator::Between(int minValue, int maxValue) {
    if (minValue > maxValue)
        throw std::invalid_argument("'minValue' cannot be greater than maxValue.");
    // The full int range spans 4294967295, which needs 64 bits. A range above the modulus draws
    // two samples instead of one; equal ends still draw one.
    const int64_t range = int64_t{maxValue} - minValue;
    const double fraction = range <= kModulus ? Fraction() : WideFraction();
    return static_cast<int>(static_cast<int64_t>(fraction * static_cast<double>(range)) + minValue);
}

double SubtractiveGenerator::Fraction() {
    return Sample() * kFractionScale;
}

// One sample has 31 bits, so a second one supplies the sign.
double SubtractiveGenerator::WideFraction() {
    const int magnitude = Sample();
    const bool isNegative = Sample() % 2 == 0;
    return ((isNegative ? -magnitude : magnitude) + 2147483646.0) / 4294967293.0;
}

RandomNumberGenerator::RandomNumberGenerator() : m_Random(UnpredictableSeed()) {}

RandomNumberGenerator::RandomNumberGenerator(int seed) : m_Random(seed), m_Seed(seed) {}

int RandomNumberGenerator::Next() {
    return m_LastValue = m_Random.Sample();
}

int RandomNumberGenerator::Range(int min, int max) {
    return m_LastValue = m_Random.Between(min, max);
}

int UnpredictableSeed() {
    return Random::Range(0, kModulus);
}

} // namespace Corvanta
