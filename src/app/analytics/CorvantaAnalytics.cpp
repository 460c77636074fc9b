#include "app/analytics/CorvantaAnalytics.h"

#include "app/config/PackagedSettings.h"
#include "app/libs/analytics/MetrionHandler.h"
#include "core/Log.h"

namespace Corvanta {

using VLW::Analytics::MetrionHandler;

void CorvantaAnalytics::Init(bool isEnabled) {
    if (!isEnabled || !m_Client) {
        // Turned off after it was on, the client stops too: whatever it made of its own from now on, such as
        // the end of a session, would go out without consent. What it holds stays on the device, for a run
        // that has consent.
        if (m_AnalyticsSystem)
            m_AnalyticsSystem->Clear();
        return m_AnalyticsSystem.reset();
    }
    if (m_AnalyticsSystem)
        return;
    Log::Info("Adding Metrion");
    const PackagedSettings& settings = PackagedSettings::Current();
    const MetrionHandler::Options options{{MetrionHandler::CHANGELIST_KEY, settings.Changelist}};
    m_AnalyticsSystem.emplace().Init(
        {{std::make_shared<MetrionHandler>(*m_Client, settings.AnalyticsKey), options}});
    m_AnalyticsSystem->ConsentGiven();
}

void CorvantaAnalytics::LogEvent(const AnalyticsEvent& event) {
    if (m_AnalyticsSystem)
        m_AnalyticsSystem->LogEvent(event);
}

} // namespace Corvanta
