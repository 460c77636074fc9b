/*
 * Builds analytics events, stamps them with the current ids, screen and trusted time, and passes
 * them to an EventDispatcher. Init creates the dispatcher, and using it earlier throws. Consent is
 * kept in the persistent store and read back from there; once it is given, InitialEvents fetches
 * the configuration, reports the start and subscribes to focus, tick and quit. Stop undoes those
 * subscriptions, and both Init and a new consent answer begin with it.
 */
#include "app/libs/metrion/MetrionClient.h"

#include "app/libs/host/LibraryHost.h"
#include "app/libs/storage/StoredSettingsPersistentStorage.h"
#include "app/libs/web/WebRequest.h"
#include "core/data/Guid.h"

namespace Corvanta::Metrion::Client {
namespace {

constexpr std::string_view AGE_GATE_KEY = "METRION_AGE_GATE_KEY", GDPR_KEY = "METRION_GDPR_KEY",
                           INSTALLATION_ID_KEY = "METRION_INSTALLATION_ID";

/// Any longer without the focus ends the session.
constexpr int BACKGROUND_FOCUS_MINUTES = 30;

// Absent members are written as null, so an event without parameters still has the Parameters
// field.
Json::Object ToWire(const auto& event) {
    return Json::WriteMembers(event, {.WriteNulls = true});
}

} // namespace

void MetrionClient::Init(const std::string& apiKey, std::string gameChangelist, bool initStorage) {
    if (apiKey.empty())
        throw std::invalid_argument("MetrionClient: API Key is null or empty");
    Stop();
    // Has to come before the dispatcher is created, because its event cache reads the store in its
    // constructor.
    if (initStorage)
        PersistentStorage::Init(std::make_shared<VLW::Storage::StoredSettingsPersistentStorage>(m_Settings));

    m_Changelist = std::move(gameChangelist);
    m_SessionId = Guid::New();
    if (m_Settings.Get(INSTALLATION_ID_KEY).value_or("").empty())
        m_Settings.Set(INSTALLATION_ID_KEY, Guid::New());
    m_InstallationId = m_Settings.Get(INSTALLATION_ID_KEY).value();

    m_EventDispatcher.emplace(apiKey, m_FrameDriver);
    if (CanPassGDPRAndAgeGate())
        m_EventDispatcher->Start();
}

void MetrionClient::Stop() {
    StopAllTasks();
    // Init also calls this the first time, when there is no dispatcher yet.
    if (m_EventDispatcher)
        m_EventDispatcher->Stop();
    m_FrameDriver.OnApplicationFocusChanged.RemoveAll(this);
    m_FrameDriver.OnOncePerSecondUpdate.RemoveAll(this);
    m_FrameDriver.OnQuit.RemoveAll(this);
}

EventDispatcher& MetrionClient::Dispatcher() {
    if (!m_EventDispatcher)
        throw std::logic_error("MetrionClient was used before Init");
    return *m_EventDispatcher;
}

void MetrionClient::SetGDPRConsentAndAgeGatePassed(bool gdpr, bool ageGate) {
    PersistentStorage::SetString(GDPR_KEY, gdpr ? "True" : "False");
    PersistentStorage::SetString(AGE_GATE_KEY, ageGate ? "True" : "False");

    // Also when consent is given again, so that nothing is followed twice.
    Stop();
    if (CanPassGDPRAndAgeGate()) {
        Dispatcher().Start();
        InitialEvents();
    }
}

bool MetrionClient::CanPassGDPRAndAgeGate() const {
    // A key that was never written reads as "False", so no answer counts as a refusal.
    return PersistentStorage::GetString(GDPR_KEY, "False") != "False" &&
           PersistentStorage::GetString(AGE_GATE_KEY, "False") != "False";
}

Task<> MetrionClient::InitialEvents() {
    // Awaited first, so that the events below carry the service's time. A failed request does not
    // throw, and they are logged all the same.
    co_await Dispatcher().GetConfigAsync();
    LogEvent("AppStartup");
    CreateNewSessionStartEvent();
    m_FrameDriver.OnApplicationFocusChanged.Add(this, &MetrionClient::OnApplicationFocusChanged);
    m_FrameDriver.OnOncePerSecondUpdate.Add(this, &MetrionClient::FollowReachability);
    m_FrameDriver.OnQuit.Add(this, &MetrionClient::OnApplicationQuit);
}

void MetrionClient::LogEvent(std::string eventName, Json::Object parameters) {
    Dispatcher().LogEvent(ToWire(MakeEvent(std::move(eventName), std::move(parameters))));
}

// The names change before the event is made: going from "Menu" to "Shop" logs SceneName "Shop"
// with PreviousSceneName "Menu".
void MetrionClient::LogScreenEvent(std::string sceneName, std::string screenName, Json::Object parameters) {
    // A caller's own parameter of either name gives way rather than failing: a screen change must never
    // fail because of what it reports.
    parameters["PreviousSceneName"] = std::exchange(SceneName, std::move(sceneName));
    parameters["PreviousScreenName"] = std::exchange(ScreenName, std::move(screenName));
    LogEvent("SceneScreenChanged", std::move(parameters));
}

// Events already logged keep the old ids, since they were stamped when they were made.
void MetrionClient::ResetIds() {
    m_InstallationId = Guid::New();
    m_Settings.Set(INSTALLATION_ID_KEY, m_InstallationId);
    CreateNewSessionStartEvent();
}

Events::MetrionEvent MetrionClient::MakeEvent(std::string eventName, Json::Object parameters) {
    // The values follow the member order of MetrionEvent. Several neighbours are strings, so a
    // swapped pair would still compile.
    return {Guid::New(),
            Dispatcher().TrustedUtcNow(),
            m_InstallationId,
            m_SessionId,
            SceneName,
            ScreenName,
            std::move(eventName),
            parameters.empty() ? std::nullopt : std::optional(std::move(parameters))};
}

void MetrionClient::CreateNewSessionStartEvent() {
    // Renewed before MakeEvent runs, so that SessionStart already belongs to the new session.
    m_SessionId = Guid::New();
    const ILibraryHost& game = ILibraryHost::Current();
    Dispatcher().LogEvent(
        ToWire(Events::SessionStartEvent{MakeEvent("SessionStart"), m_FrameDriver.DescribeDevice(),
                                         game.ProductName(), game.Version(), m_Changelist}));
}

void MetrionClient::OnApplicationFocusChanged(bool hasFocus) {
    const DateTime now = Dispatcher().TrustedUtcNow();
    // Only a gain that follows a loss is measured: the engine's first focus, or a second gain in a row,
    // has no absence to measure and so never ends the session.
    const auto lostAt = std::exchange(m_OffFocusDateTimeUtc, hasFocus ? std::nullopt : std::optional(now));
    // Lost at 12:00 and regained at 12:31, the session ends; at exactly 12:30 it goes on.
    // SessionEnd is logged first, while the old session id is still in place, and carries the time
    // of the return.
    if (hasFocus && lostAt && now - *lostAt > TimeSpan::FromMinutes(BACKGROUND_FOCUS_MINUTES)) {
        LogEvent("SessionEnd");
        CreateNewSessionStartEvent();
    }
}

// Runs on every tick, which works because Start and Stop do nothing when already in that state.
// When the network returns, Start queues the cached events again.
void MetrionClient::FollowReachability() {
    if (WebRequest::Client().HasNetwork() && CanPassGDPRAndAgeGate())
        Dispatcher().Start();
    else
        Dispatcher().Stop();
}

} // namespace Corvanta::Metrion::Client
