/*
 * Draws from one generator per thread, so calls need no lock.
 */
#include "core/Random.h"

#include <random>

namespace Corvanta::Random {
namespace {

thread_local std::mt19937 s_Generator{std::random_device()()};

} // namespace

void Seed(uint32_t seed) {
    s_Generator.seed(seed);
}

int Range(int min, int max) {
    // The integer distribution includes its upper end, hence `max - 1`: Range(0, 3) draws 0, 1 or
    // 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(s_Generator);
}

float Range(float min, float max) {
    return max <= min ? min : std::uniform_real_distribution(min, max)(s_Generator);
}

} // namespace Corvanta::Random
