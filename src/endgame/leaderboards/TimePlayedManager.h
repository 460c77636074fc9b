#pragma once

#include "core/async/Task.h"

namespace Corvanta {

namespace VLW::Hub {
class HubManager;
}
class LeaderboardStatsManager;

/// Adds the time the application runs to the signed-in account's hours played, every five minutes. Time
/// spent signed out, or while the record is being saved, is added by the next update.
class TimePlayedManager : public TaskOwner {
public:
    void Construct(LeaderboardStatsManager& leaderboardStatsManager, VLW::Hub::HubManager& hubManager);

private:
    Task<> KeepCounting();
    void Update();

    LeaderboardStatsManager* m_LeaderboardStatsManager = nullptr;
    VLW::Hub::HubManager* m_HubManager = nullptr;
    float m_UpdatePeriodSeconds = 300;
    double m_LastUpdateTime = 0, m_NextUpdateTime = 0;
};

} // namespace Corvanta
