#pragma once

#include "core/time/DateTime.h"

#include <map>
#include <string>

namespace Corvanta::Server {

/// Counts failed attempts by key, such as an account or a network, so that guessing takes days while a
/// few slips cost nothing: a key may fail `burst` times in a row, and once more each `interval` after.
/// It follows the clock, and forgets a key once it could fail `burst` times again.
class FailureLimit {
public:
    FailureLimit(int burst, TimeSpan interval) : m_Burst(burst), m_Interval(interval) {}

    /// Whether the key may try now.
    bool Allows(const std::string& key) const;
    void Fail(const std::string& key);

private:
    void Forget(TimeSpan now);

    int m_Burst;
    TimeSpan m_Interval;
    /// When each key will have all its attempts back.
    std::map<std::string, TimeSpan> m_RestoredAt;
    size_t m_SizeAfterForgetting = 0;
};

} // namespace Corvanta::Server
