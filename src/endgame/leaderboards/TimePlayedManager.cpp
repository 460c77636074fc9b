/*
 * Counts running time towards the hours played. Construct starts a task that calls Update once a
 * frame, and Update hands the seconds since the last hand-over to the stats manager when more than
 * 300 have passed.
 */
#include "endgame/leaderboards/TimePlayedManager.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "hub/core/HubManager.h"

namespace Corvanta {
namespace {

double Now() {
    return Clock::SinceStartup().TotalSeconds();
}

} // namespace

void TimePlayedManager::Construct(LeaderboardStatsManager& leaderboardStatsManager,
                                  VLW::Hub::HubManager& hubManager) {
    m_LeaderboardStatsManager = &leaderboardStatsManager;
    m_HubManager = &hubManager;
    m_LastUpdateTime = Now();
    m_NextUpdateTime = m_LastUpdateTime + m_UpdatePeriodSeconds;
    KeepCounting();
}

Task<> TimePlayedManager::KeepCounting() {
    for (;;) {
        co_await NextFrame();
        Log::Catching([this] { Update(); });
    }
}

void TimePlayedManager::Update() {
    const double now = Now();
    // Returning here leaves m_LastUpdateTime alone, so no seconds are lost: if a save blocks the
    // update at 300 and ends at 310, 310 seconds are added in one go.
    if (!m_HubManager->IsHubLoggedIn() || now <= m_NextUpdateTime || m_LeaderboardStatsManager->IsSaving())
        return;
    const double passed = now - m_LastUpdateTime;
    m_NextUpdateTime = now + m_UpdatePeriodSeconds;
    m_LastUpdateTime = now;
    m_LeaderboardStatsManager->UpdateTimePlayed(passed);
}

} // namespace Corvanta
