#pragma once

#include "app/libs/metrion/EventDispatcher.h"

namespace Corvanta {
class StoredSettings;
}

namespace Corvanta::Metrion::Client {

/// The client of our analytics service. It stamps events with their installation, session, screen and
/// time, and reports starts and sessions by itself. Before `Init` it stores and sends nothing.
class MetrionClient : public TaskOwner {
public:
    MetrionClient(StoredSettings& settings, IMetrionFrameDriver& frameDriver)
        : m_Settings(settings), m_FrameDriver(frameDriver) {}
    ~MetrionClient() override { StopAllTasks(); }

    /// `initStorage` also installs a handler for the key/value store. A second call starts afresh.
    void Init(const std::string& apiKey, std::string gameChangelist, bool initStorage);
    void Stop();

    /// Uploads begin only when both are true.
    void SetGDPRConsentAndAgeGatePassed(bool gdpr, bool ageGate);

    void LogEvent(std::string eventName, Json::Object parameters = {});
    void LogScreenEvent(std::string sceneName, std::string screenName, Json::Object parameters = {});
    void FlushEvents() { Dispatcher().Flush(); }
    void SetDebug(bool isDebug) { Dispatcher().SetDebug(isDebug); }

    /// A new installation, and a new session.
    void ResetIds();

    std::string SceneName = "AppSceneName", ScreenName = "AppScreenName";

private:
    EventDispatcher& Dispatcher();
    bool CanPassGDPRAndAgeGate() const;
    Task<> InitialEvents();
    Events::MetrionEvent MakeEvent(std::string eventName, Json::Object parameters = {});
    void CreateNewSessionStartEvent();

    void OnApplicationFocusChanged(bool hasFocus);
    void OnApplicationQuit() { LogEvent("SessionEnd"); }
    void FollowReachability();

    StoredSettings& m_Settings;
    IMetrionFrameDriver& m_FrameDriver;
    std::optional<EventDispatcher> m_EventDispatcher;
    std::string m_Changelist, m_InstallationId, m_SessionId;
    std::optional<DateTime> m_OffFocusDateTimeUtc;
};

} // namespace Corvanta::Metrion::Client

namespace Corvanta {
using Metrion::Client::IMetrionFrameDriver;
using Metrion::Client::MetrionClient;
using Metrion::Client::MetrionFrameDriver;
} // namespace Corvanta
