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

/// Counts failures by key where each guess must cost more than the last, such as wrong passwords: a key
/// may fail `free` times, then waits `first` after its next failure, twice as long after each one after
/// that, and `longest` at the most. It follows the clock, and forgets a key a day after its last failure,
/// or when told that it succeeded.
class GrowingWait {
public:
    GrowingWait(int free, TimeSpan first, TimeSpan longest)
        : m_Free(free), m_First(first), m_Longest(longest) {}

    /// How long the key must wait before it may try again; zero if it may try now.
    TimeSpan WaitFor(const std::string& key) const;
    void Fail(const std::string& key);
    void Forget(const std::string& key) { m_Keys.erase(key); }

private:
    struct Failures {
        int Count = 0;
        TimeSpan Last, WaitsUntil;
    };

    int m_Free;
    TimeSpan m_First, m_Longest;
    std::map<std::string, Failures> m_Keys;
    size_t m_SizeAfterForgetting = 0;
};

} // namespace Corvanta::Server
