/*
 * Adapts the application's analytics interface to one Metrion client, which receives both the
 * events and the user's consent.
 */
#pragma once

#include "app/libs/analytics/AnalyticsSystem.h"
#include "app/libs/metrion/MetrionClient.h"

namespace Corvanta::VLW::Analytics {

/// Hands events to our own service.
class MetrionHandler : public IAnalyticsHandler {
public:
    // The options of `Initialize`.
    static constexpr const char* CHANGELIST_KEY = "METRION_CHANGELIST_KEY";
    static constexpr const char* METRION_DEBUG = "METRION_DEBUG";   ///< Counts whatever its value.
    static constexpr const char* INIT_STORAGE = "INIT_VLW_STORAGE"; ///< Counts if it is "True".

    MetrionHandler(MetrionClient& client, std::string apiKey)
        : m_Client(client), m_APIKey(std::move(apiKey)) {}

    void Initialize(const Options& options) override;
    void AddCustomEventHandler(std::type_index eventType, EventHandler handler) override;
    void LogEvent(const AnalyticsEvent& event) override;
    // Initialize must have run: with both flags true the client starts its dispatcher, and it
    // throws if it has none yet.
    void ConsentGiven() override { m_Client.SetGDPRConsentAndAgeGatePassed(true, true); }
    void ConsentDenied() override { m_Client.SetGDPRConsentAndAgeGatePassed(false, false); }
    void Destroy() override;

private:
    // Borrowed, so the client has to outlive this handler and the lambdas it registers.
    MetrionClient& m_Client;
    std::string m_APIKey;
    OrderedMap<std::type_index, EventHandler> m_EventHandlers;
};

} // namespace Corvanta::VLW::Analytics
