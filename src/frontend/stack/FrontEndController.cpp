#include "frontend/stack/FrontEndController.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "engine/scene/Fields.h"
#include "frontend/stack/FrontEndViewState.h"
#include "frontend/stack/FrontEndViewStateFactory.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/HubManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(FrontEndController)

void FrontEndController::Construct(FrontEndViewStateManager& manager, FrontEndViewStateFactory& factory,
                                   HubManager& hubManager, IOnlineMultiplayerWebsocket* websocket,
                                   IPlayerNetworkIdManager& networkIds,
                                   LobbyNotificationsManager& lobbyNotifications,
                                   CorvantaInputManager* gamepad) {
    m_Gamepad = gamepad;
    m_Manager = &manager;
    m_FrontEndViewStateFactory = &factory;
    m_HubManager = &hubManager;
    m_OnlineWebsocketManager = websocket;
    m_PlayerNetworkIdManager = &networkIds;
    m_LobbyNotificationManager = &lobbyNotifications;
    for (IFrontEndViewState* state : factory.States())
        if (auto* screen = dynamic_cast<FrontEndViewState*>(state))
            screen->FrontEndViewState::Construct(*this);
}

void FrontEndController::ReadFields(const Fields& fields) {
    fields.Read("verboseLog", m_VerboseLog);
}

void FrontEndController::OnCreated() {
    m_HubManager->Initialise();
    // The hub's UI lives in the menus' scene, and the facade loses it again when a game replaces them.
    if (auto* hubView = Object().GetComponentInChildren<VLW::Hub::HubViewManager>(true))
        m_HubManager->InitialiseHubView(*hubView);
    VLW::KWS::KWSHelper::Init(ScriptingDefineChecker::IsSubmissionBuild() ? VLW::KWS::KWSEnvironment::Live
                                                                          : VLW::KWS::KWSEnvironment::Dev);
    if (KWSExtensions::HasAgeGateResult() || PlatformChecker::IsConsole()) {
        SubscribeToHub();
        if (m_HubManager->IsHubLoggedIn())
            OnLumoraLoggedIn();
        else
            m_HubManager->RequestInitialLogin();
    } else {
        KWSExtensions::OnAgeGateResultReturned().Add(this,
                                                     [this](AgeGateResult) { OnAgeGateResultReturned(); });
        isSubscribedToKwsAgeGate = true;
    }
}

// A first age check subscribes to the hub too: otherwise a login that follows it would never open the
// websocket, and the player's games would not refresh until the menus were loaded again.
void FrontEndController::OnAgeGateResultReturned() {
    KWSExtensions::OnAgeGateResultReturned().RemoveAll(this);
    isSubscribedToKwsAgeGate = false;
    SubscribeToHub();
    m_HubManager->RequestInitialLogin();
}

void FrontEndController::SubscribeToHub() {
    if (std::exchange(m_IsSubscribedToHub, true))
        return;
    m_HubManager->OnHubPlayerProfileUpdated.Add(
        this, [this](const HubManager::Profile&) { OnHubPlayerProfileUpdated(); });
    m_HubManager->OnLoginSuccessful.Add(this, [this](const auto&) { OnLumoraLoggedIn(); });
    m_HubManager->OnLogout.Add(this, [this] { OnLumoraLogOut(); });
}

void FrontEndController::Start() {
    PushState(m_InitialViewStateType);
}

void FrontEndController::Update() {
    if (m_Manager)
        m_Manager->Update();
}

void FrontEndController::OnDestroyed() {
    ClearStack();
    if (m_FrontEndViewStateFactory)
        m_FrontEndViewStateFactory->ClearStates();
    m_Manager = nullptr;
    m_FrontEndViewStateFactory = nullptr;
    m_HubManager->OnHubPlayerProfileUpdated.RemoveAll(this);
    m_HubManager->OnLoginSuccessful.RemoveAll(this);
    m_HubManager->OnLogout.RemoveAll(this);
    if (std::exchange(isSubscribedToKwsAgeGate, false))
        KWSExtensions::OnAgeGateResultReturned().RemoveAll(this);
}

bool FrontEndController::HasStack() const {
    if (!m_Manager || !m_FrontEndViewStateFactory)
        Log::Warning("FrontEndController: there are no menus to change");
    return m_Manager && m_FrontEndViewStateFactory;
}

IFrontEndViewState& FrontEndController::Required(IFrontEndViewState* state) {
    if (!state)
        throw std::logic_error("FrontEndController: there are no menus to change");
    return *state;
}

IFrontEndViewState* FrontEndController::PushState(FrontEndViewStateType type) {
    if (!HasStack())
        return nullptr;
    IFrontEndViewState& state = m_FrontEndViewStateFactory->GetViewState(type);
    m_Manager->PushState(state);
    if (m_VerboseLog)
        LogStack(fmt::format("FrontEndController.Log PushState {0}", ToString(type)));
    return &state;
}

void FrontEndController::PopState() {
    if (!HasStack())
        return;
    const std::string popped = PeekState() ? PeekState()->QualifiedName() : "";
    m_Manager->PopState();
    if (m_VerboseLog)
        LogStack(fmt::format("FrontEndController.Log PopState {0}", popped));
}

void FrontEndController::PopState(FrontEndViewStateType expected) {
    if (const IFrontEndViewState* top = PeekState(); top && top->m_StateType() != expected)
        Log::Error(fmt::format("Expected state {0} for Pop, found {1}", ToString(expected),
                               ToString(top->m_StateType())));
    PopState();
}

IFrontEndViewState* FrontEndController::ReplaceState(FrontEndViewStateType type) {
    if (!HasStack())
        return nullptr;
    IFrontEndViewState& state = m_FrontEndViewStateFactory->GetViewState(type);
    const std::string old = PeekState() ? PeekState()->QualifiedName() : "";
    m_Manager->PopState();
    m_Manager->PushState(state);
    if (m_VerboseLog)
        LogStack(fmt::format("FrontEndController.Log ReplaceState {0} -> {1}", old, ToString(type)));
    return &state;
}

void FrontEndController::ClearStack() {
    if (m_Manager)
        m_Manager->ClearStack();
}

IFrontEndViewState* FrontEndController::PeekState() const {
    return m_Manager ? m_Manager->PeekState() : nullptr;
}

IFrontEndViewState* FrontEndController::PeekPreviousState() const {
    return m_Manager ? m_Manager->PeekPreviousState() : nullptr;
}

bool FrontEndController::StackContainsState(FrontEndViewStateType type) const {
    return m_Manager && m_Manager->StackContainsState(type);
}

FrontEndViewStateType FrontEndController::TopStateType() const {
    const IFrontEndViewState* top = m_Manager ? m_Manager->PeekState() : nullptr;
    return top ? top->m_StateType() : FrontEndViewStateType::Uninitialised;
}

bool FrontEndController::IsWebSocketConnected() const {
    return m_OnlineWebsocketManager && m_OnlineWebsocketManager->IsWebsocketConnected();
}

void FrontEndController::LogStack(const std::string& change) const {
    Log::Info(change);
    Log::Info("FrontEndController.Log new stack: " + m_Manager->GetStackAsString());
}

void FrontEndController::OnLumoraLoggedIn() {
    Log::Info("FrontEndController.OnLumoraLoggedIn");
    if (!IsConnectedToWebsocketWithVellowayId())
        ConnectToWebsocket();
    m_HubManager->UpdateCrossPlayStatus();
    m_LobbyNotificationManager->ForceImmediateRefresh();
}

void FrontEndController::OnHubPlayerProfileUpdated() {
    Log::Info("FrontEndController.OnHubPlayerProfileUpdated");
    if (!IsConnectedToWebsocketWithVellowayId())
        ConnectToWebsocket();
}

void FrontEndController::OnLumoraLogOut() {
    if (m_OnlineWebsocketManager)
        m_OnlineWebsocketManager->DisconnectFromWebsocketAsync();
    m_LobbyNotificationManager->RefreshAfterLoggingOut();
}

bool FrontEndController::IsConnectedToWebsocketWithVellowayId() const {
    return IsWebSocketConnected() &&
           m_OnlineWebsocketManager->ConnectedUserId() ==
               m_PlayerNetworkIdManager->GetForGameMode(GameModeType::Multiplayer).value_or("");
}

Task<> FrontEndController::ConnectToWebsocket() {
    Log::Info("Attempting to connect to the websocket after login/update");
    if (!m_OnlineWebsocketManager) {
        Log::Warning("FrontEndController: ConnectToWebsocket: Not connecting to the websocket as the "
                     "OnlineWebsocketManager is not injected yet");
        co_return;
    }
    const std::string id = m_PlayerNetworkIdManager->GetForGameMode(GameModeType::Multiplayer).value_or("");
    Log::Info(
        "FrontEndController: ConnectToWebsocket: Attempting to connect to the websocket with NetworkId: [" +
        id + "]");
    if (id.empty()) {
        Log::Warning(
            "FrontEndController: ConnectToWebsocket: Not connecting to the websocket as the NetworkId is "
            "null");
        co_return;
    }
    if (m_OnlineWebsocketManager->IsWebsocketConnected()) {
        Log::Info(
            "FrontEndController: ConnectToWebsocket: Already connected to websocket, disconnecting first");
        co_await m_OnlineWebsocketManager->DisconnectFromWebsocketAsync();
    }
    co_await m_OnlineWebsocketManager->ConnectToWebsocketAsync(id);
}

} // namespace Corvanta
