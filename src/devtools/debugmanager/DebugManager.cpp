/*
 * Ties the debug commands and shortcut keys to the life of a scene's component. `OnCreated`
 * registers the commands, `Start` binds the reset button in the console's overlay, `Update` reads
 * the keys, and `OnDestroyed` takes the commands and the button back. The static `s_Registered`
 * names the one manager in charge, so that two that overlap during a scene change do not both hold
 * the command names or answer the same key.
 */
#include "devtools/debugmanager/DebugManager.h"

#include "app/switches/Edition.h"
#include "core/time/Clock.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/console/DeveloperConsoleView.h"
#include "engine/input/Input.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta {

CORVANTA_COMPONENT(DebugManager)

namespace {

// The front end and the game can both hold one while a scene replaces the other: the newer one serves.
DebugManager* s_Registered = nullptr;

// Shift multiplies time by the number and Alt divides by it: Shift+4 gives a scale of 10, Alt+4
// one of 0.1.
const std::pair<std::string_view, int> kDebugSpeeds[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 10}, {"5", 50}};
const std::pair<std::string_view, int> kSelectLobbyPlayerKeys[] = {
    {"Q", 0}, {"W", 1}, {"E", 2}, {"R", 3}, {"T", 4}};

} // namespace

// For the game id "42" this gives "Plexxor.GameEventsKey_42".
std::string DebugManager::GetGameEventsStorageKey(std::string_view gameId) {
    return fmt::format("{0}_{1}", GAME_EVENTS_KEY, gameId);
}

// The services passed as pointers may be null, depending on the scene, and a command has to test
// them before use, as `IsInGame` and `IsInFrontEnd` do. Only addresses are kept, so the services
// must outlive this component.
void DebugManager::Construct(DeveloperConsole& console, ICurrentLobbyProvider& currentLobby,
                             ILobbyManager& lobbies, PreGameSceneSetupInfo& preGame, GameState* gameState,
                             HudView* hud, DataProvider& data, DisguisedAILobbyManager* disguisedAIs,
                             FTUEStorage* ftue, FPSUnlocker& fps, RTAManager* rateApp,
                             CorvantaCrashReport& crashReport, PromotionalPopupsManager* promotions,
                             FrontEndController* frontEnd, FrontEndViewStateManager* screens,
                             IPlayerCustomisationStorage& customisation, StorageManager& storage,
                             SettingsManager& settings, LobbyNotificationsManager& notifications,
                             Plexor::Client::IOfflineLobbyAdapter* offlineLobbies,
                             Plexor::Client::IOfflineGameEventAdapter* offlineEvents,
                             Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings,
                             Container& container) {
    m_JsonSerializerSettingsProvider = &jsonSettings;
    m_Console = &console;
    m_CurrentLobbyProvider = &currentLobby;
    m_LobbyManager = &lobbies;
    m_PreGameSceneSetupInfo = &preGame;
    m_GameState = gameState;
    m_HudView = hud;
    m_DataProvider = &data;
    m_DisguisedAILobbyManager = disguisedAIs;
    m_FtueStorage = ftue;
    m_FPSUnlocker = &fps;
    m_RateAppManager = rateApp;
    m_CorvantaCrashReport = &crashReport;
    m_PromotionalPopupsManager = promotions;
    m_FrontEndController = frontEnd;
    m_FrontEndViewStateManager = screens;
    m_PlayerCustomisationStorage = &customisation;
    m_StorageManager = &storage;
    m_SettingsManager = &settings;
    m_LobbyNotificationsManager = &notifications;
    m_OfflineLobbies = offlineLobbies;
    m_OfflineEvents = offlineEvents;
    m_Container = &container;
}

void DebugManager::OnCreated() {
    // `m_IsRegistered` stays false on this path, which turns `Start`, `Update` and `OnDestroyed`
    // into no-ops.
    if (!Edition::Current().IsLoggingEnabled) {
        Object().Destroy();
        return;
    }
    RegisterCommands();
}

void DebugManager::Start() {
    // A submission build with logging keeps the commands but gets no reset button.
    if (m_IsRegistered && !Edition::Current().IsSubmissionBuild)
        BindResetButton(true);
}

void DebugManager::BindResetButton(bool isBound) {
    auto* ui = m_Container->TryResolve<UITools::BindingManager>("DebugUI");
    if (!ui)
        return;
    // Captures `ui` by value, and is itself copied into the callbacks, because they run after this
    // method has returned.
    const auto ask = [ui](bool isAsking) {
        ui->ShowSceneObject("Actions", !isAsking);
        ui->ShowSceneObject("ResetQuestion", isAsking);
    };
    // Starts from the plain actions, so a question left open by an earlier manager does not stay
    // on screen.
    ask(false);
    ui->ShowSceneObject("ResetButton", isBound);
    ui->SetButtonCallback("ResetButton", isBound ? Action([ask] { ask(true); }) : Action());
    ui->SetButtonCallback("ResetCancelButton", [ask] { ask(false); });
    // This callback holds `this`, so unbinding replaces it with one that only closes the question.
    // The overlay is kept across scenes and would otherwise call a manager that is gone.
    ui->SetButtonCallback("ResetConfirmButton", isBound ? Action([this, ask] {
                              ask(false);
                              ResignAllGames();
                          })
                                                        : Action([ask] { ask(false); }));
}

// Runs twice for a manager that a newer one replaced: first from `RegisterCommands` of the newer
// one, then when its own object goes. By the second time `s_Registered` is no longer this one, so
// the newer manager's button and registration are left alone.
void DebugManager::OnDestroyed() {
    if (!m_IsRegistered)
        return;
    if (s_Registered == this)
        BindResetButton(false);
    m_Console->Unregister(this);
    if (s_Registered == this)
        s_Registered = nullptr;
}

void DebugManager::RegisterCommands() {
    // The older manager must withdraw first, because both use the same command names and the
    // console throws on a name registered twice.
    if (s_Registered)
        s_Registered->OnDestroyed();
    Debug::ConsoleCommands commands("Corvanta::DebugManager");
    AddGameCommands(commands);
    AddStorageCommands(commands);
    AddSettingsCommands(commands);
    AddLeaderboardCommands(commands);
    m_Console->Register(this, commands.Take());
    // Set only after `Register` has succeeded. If it throws, this manager counts as unregistered
    // and its other callbacks do nothing.
    m_IsRegistered = true;
    s_Registered = this;
}

void DebugManager::Update() {
    if (m_IsRegistered && s_Registered == this)
        ReadDebugKeys();
}

void DebugManager::ReadDebugKeys() {
    // Keys typed into a name or an address are letters, never shortcuts.
    if (IsTextBeingTyped() || m_Console->IsVisible())
        return;
    const bool isShift = Input::IsKeyHeld("Shift"), isAlt = Input::IsKeyHeld("Alt");
    if (!isShift && !isAlt)
        return;
    for (const auto& [key, speed] : kDebugSpeeds) {
        if (!Input::WasKeyPressed(key))
            continue;
        // Shift wins when both keys are held.
        if (isShift) {
            Time::SetScale(float(speed));
            Log::Info(fmt::format("Game Speed is now {0}", speed));
        } else {
            Time::SetScale(1.0f / float(speed));
            Log::Info(fmt::format("Game Speed is now {0:.7g}", 1.0f / float(speed)));
        }
    }
    // The letters need Shift, so Alt+Q does nothing while Shift+Q selects player 0.
    if (isShift)
        for (const auto& [key, index] : kSelectLobbyPlayerKeys)
            if (Input::WasKeyPressed(key))
                SelectLobbyPlayer(index);
}

void DebugManager::SelectLobbyPlayer(int index) {
    if (!m_FrontEndController || !m_FrontEndViewStateManager) {
        Log::Warning("SelectLobbyPlayer - Must be in the FrontEnd scene.");
        return;
    }
    // The cast also gives null when `PeekState` returns null, so having no view state ends in the
    // same warning as having another one on top.
    auto* lobby = dynamic_cast<GameLobbyUIMenu*>(m_FrontEndViewStateManager->PeekState());
    if (!lobby) {
        Log::Warning("SelectLobbyPlayer - Must be on the GameLobbyUIMenu view state.");
        return;
    }
    lobby->SelectPlayer(index);
}

// Logs a warning that names the command and returns false instead of throwing, so the caller has
// to stop by itself.
bool DebugManager::IsInGame(std::string_view command) const {
    if (!m_GameState)
        Log::Warning(fmt::format("{0} can only be used within a game scene.", command));
    return m_GameState != nullptr;
}

bool DebugManager::IsInFrontEnd(std::string_view command) const {
    if (!m_FrontEndController)
        Log::Warning(fmt::format("{0} - Must be in the FrontEnd scene.", command));
    return m_FrontEndController != nullptr;
}

} // namespace Corvanta
