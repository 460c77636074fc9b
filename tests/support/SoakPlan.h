#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace Corvanta {

/// How long a test of chance runs. Alone it makes its own number of rounds from its own seed; a soak sets
/// CORVANTA_SOAK_SEED, and CORVANTA_SOAK_MINUTES for a run of that length.
struct SoakPlan {
    uint32_t Seed = 1;
    int Rounds = 0;
    std::optional<std::chrono::steady_clock::time_point> Until;

    static SoakPlan FromEnvironment(int rounds, uint32_t seed) {
        SoakPlan plan{.Seed = seed, .Rounds = rounds};
        if (const char* seed = std::getenv("CORVANTA_SOAK_SEED"))
            plan.Seed = uint32_t(std::stoul(seed));
        if (const char* minutes = std::getenv("CORVANTA_SOAK_MINUTES")) {
            plan.Rounds = std::numeric_limits<int>::max();
            plan.Until = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double, std::ratio<60>>(std::stod(minutes)));
        }
        return plan;
    }

    bool IsDone(int round) const {
        return round >= Rounds || (Until && std::chrono::steady_clock::now() >= *Until);
    }
};

} // namespace Corvanta
