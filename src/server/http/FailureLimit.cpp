#include "server/http/FailureLimit.h"

#include "core/time/Clock.h"

#include <algorithm>

namespace Corvanta::Server {

bool FailureLimit::Allows(const std::string& key) const {
    const auto entry = m_RestoredAt.find(key);
    return entry == m_RestoredAt.end() ||
           entry->second <= Clock::SinceStartup() + m_Interval * double(m_Burst - 1);
}

void FailureLimit::Fail(const std::string& key) {
    const TimeSpan now = Clock::SinceStartup();
    TimeSpan& restoredAt = m_RestoredAt.try_emplace(key, now).first->second;
    restoredAt = std::max(restoredAt, now) + m_Interval;
    // Keys come from callers, so the old ones go as often as the map doubles.
    if (m_RestoredAt.size() > 2 * m_SizeAfterForgetting)
        Forget(now);
}

void FailureLimit::Forget(TimeSpan now) {
    std::erase_if(m_RestoredAt, [&](const auto& entry) { return entry.second <= now; });
    m_SizeAfterForgetting = std::max<size_t>(m_RestoredAt.size(), 64);
}

namespace {

constexpr TimeSpan kFailuresKeptFor = TimeSpan::FromDays(1);

} // namespace

TimeSpan GrowingWait::WaitFor(const std::string& key) const {
    const auto entry = m_Keys.find(key);
    if (entry == m_Keys.end())
        return {};
    return std::max(TimeSpan{}, entry->second.WaitsUntil - Clock::SinceStartup());
}

void GrowingWait::Fail(const std::string& key) {
    const TimeSpan now = Clock::SinceStartup();
    Failures& failures = m_Keys[key];
    if (failures.Count > 0 && now - failures.Last > kFailuresKeptFor)
        failures = {};
    failures.Last = now;
    if (++failures.Count > m_Free) {
        const int doublings = std::min(failures.Count - m_Free - 1, 30);
        failures.WaitsUntil = now + std::min(m_Longest, m_First * double(int64_t(1) << doublings));
    }
    // Keys come from callers, so the old ones go as often as the map doubles.
    if (m_Keys.size() > 2 * m_SizeAfterForgetting) {
        std::erase_if(m_Keys, [&](const auto& entry) { return now - entry.second.Last > kFailuresKeptFor; });
        m_SizeAfterForgetting = std::max<size_t>(m_Keys.size(), 64);
    }
}

} // namespace Corvanta::Server
