#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Corvanta {

/// Knuth's subtractive generator. Stored games and other devices replay its sequence, so not one bit
/// of it may change.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed);

    /// From 0 to 2147483646.
    int Sample();

    // The upper end is left out. Both throw `std::invalid_argument` for ends in the wrong order.
    int Below(int maxValue);
    int Between(int minValue, int maxValue);

    bool operator==(const SubtractiveGenerator&) const = default;

private:
    static constexpr int kSize = 55;

    double Fraction();
    double WideFraction();

    std::array<int32_t, kSize + 1> m_Table{}; // Entry 0 is not used.
    int m_IndexA = 0;
    int m_IndexB = 21;
};

/// The source of all chance in a game. A copy goes on with the same sequence.
class RandomNumberGenerator {
public:
    static constexpr int kNoSeed = -1;

    /// Without a seed the sequence cannot be reproduced.
    RandomNumberGenerator();
    explicit RandomNumberGenerator(int seed);

    int Next();

    /// From `min` up to but without `max`.
    int Range(int min, int max);

    int Seed() const { return m_Seed; }
    int LastValue() const { return m_LastValue; }

    bool operator==(const RandomNumberGenerator&) const = default;

private:
    SubtractiveGenerator m_Random;
    int m_Seed = kNoSeed;
    int m_LastValue = 0;
};

/// A seed that differs from one call to the next.
int UnpredictableSeed();

/// Fills the last position first. `kNoSeed` gives an order that cannot be reproduced.
template <typename T>
void Shuffle(std::span<T> list, int seed) {
    SubtractiveGenerator random(seed == RandomNumberGenerator::kNoSeed ? UnpredictableSeed() : seed);
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Below(count)], list[count - 1]);
}

template <typename T>
void Shuffle(std::vector<T>& list, int seed) {
    Shuffle(std::span<T>(list), seed);
}

} // namespace Corvanta
