#pragma once

#include "core/Random.h"

#include <cstdlib>
#include <string>

namespace Corvanta {

/// How many fuzzed requests a test sends: a few for every run, and many from each seed that the soak's
/// `fuzz` batch gives in CORVANTA_FUZZ_SEED, which also seeds the draws.
inline int FuzzRounds(int everyRun) {
    const char* seed = std::getenv("CORVANTA_FUZZ_SEED");
    if (!seed)
        return everyRun;
    Random::Seed(uint32_t(std::stoul(seed)));
    return 20'000;
}

} // namespace Corvanta
