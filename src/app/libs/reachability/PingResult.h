/*
 * Carries the outcome of one ping, which counts as a failure until told otherwise.
 */
#pragma once

#include "core/data/Strings.h"
#include "core/time/DateTime.h"

namespace Corvanta::VLW::InternetReachability {

struct PingResult {
    std::string Address;
    bool Success = false;
    TimeSpan RoundTripTime = TimeSpan::Max();
    DateTime PingRequestTimestamp;

    // Leaves Success false and RoundTripTime at its maximum, so a failed ping compares as slower
    // than an answered one.
    static PingResult Failure(std::string address, DateTime started) {
        return {.Address = std::move(address), .PingRequestTimestamp = started};
    }

    std::string ToString() const {
        return fmt::format("Address: [{0}] Success: [{1}] RoundTripTime: [{2}] PingRequestTimestamp: [{3}]",
                           Address, Success ? "True" : "False", RoundTripTime, PingRequestTimestamp);
    }
};

} // namespace Corvanta::VLW::InternetReachability
