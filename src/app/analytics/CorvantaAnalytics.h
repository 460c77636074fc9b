#pragma once

#include "app/libs/analytics/AnalyticsSystem.h"

namespace Corvanta {

namespace Metrion::Client {
class MetrionClient;
}

/// Where the game reports what happens. It drops everything until it is enabled, which is for players
/// whose age check says that they are no minors.
class CorvantaAnalytics {
public:
    /// Without a client, as in a simulation, it can never be enabled.
    explicit CorvantaAnalytics(Metrion::Client::MetrionClient* client) : m_Client(client) {}

    void Init(bool isEnabled);
    void LogEvent(const AnalyticsEvent& event);

private:
    Metrion::Client::MetrionClient* m_Client;
    std::optional<VLW::Analytics::AnalyticsSystem> m_AnalyticsSystem;
};

} // namespace Corvanta
