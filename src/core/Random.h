#pragma once

#include <cstdint>

/// Chance for choices that no other device replays. The rules have a generator of their own.
/// Each thread has its own sequence, unpredictable until it is seeded.
namespace Corvanta::Random {

void Seed(uint32_t seed);

/// From `min` up to but without `max`; `min` if that leaves nothing.
int Range(int min, int max);
float Range(float min, float max);

} // namespace Corvanta::Random
