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

} // namespace Corvanta::Server
