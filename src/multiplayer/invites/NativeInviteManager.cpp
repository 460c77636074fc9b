#include "multiplayer/invites/NativeInviteManager.h"

#include "app/installers/FrontEndInstaller.h"
#include "app/logging/M.h"
#include "app/scenes/SceneLoader.h"
#include "app/storage/StorageManager.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/data/Enum.h"
#include "core/data/Strings.h"
#include "engine/scene/Scenes.h"
#include "frontend/consent/AcceptTerms.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/mainmenu/MainMenu.h"
#include "frontend/popups/CrossplayPopup.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/popups/SmallPopups.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "hub/core/HubManagerSupplier.h"
#include "multiplayer/connection/IInternetConnectionManager.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/LobbyData.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

namespace Corvanta {
namespace {

constexpr std::string_view kChannel = "NativeInviteManager";
constexpr std::string_view kAcceptTermsKey = "AcceptKey", kSeenCrossplayPopupKey = "SeenCrossplayPopup";

bool IsSceneLoaded(std::string_view nameContains) {
    return std::ranges::any_of(Scenes::Loaded(), [&](const Scene& scene) {
        return scene.Name().find(nameContains) != std::string::npos;
    });
}

Scene FrontEndScene() {
    for (const Scene& scene : Scenes::Loaded())
        if (scene.Name().find(FRONTEND_SCENE_NAME) != std::string::npos)
            return scene;
    return {};
}

} // namespace

CORVANTA_COMPONENT(NativeInviteManager)

void NativeInviteManager::Construct(HubManagerSupplier& hub, FrontEndSetupInformation& frontEndSetup,
                                    ILobbyManager& lobbies, IInternetConnectionManager& internet,
                                    SceneLoader& scenes, StorageManager& storage) {
    m_HubManagerSupplier = &hub;
    m_FrontEndSetupInformation = &frontEndSetup;
    m_LobbyManager = &lobbies;
    m_InternetConnectionManager = &internet;
    m_SceneLoader = &scenes;
    m_StorageManager = &storage;
}

void NativeInviteManager::ProcessQueue() {
    const bool isSignedIn = m_HubManagerSupplier->Get().IsHubLoggedIn();
    if (!isSignedIn && m_LogInToLumoraPopupOpenOrUserRejectedLumoraAccountCreation)
        return;
    if (!m_AlreadyPoppedAndWaiting) {
        // Asked for anew each frame: a run may set up its platform again.
        Platform* platform = Platform::Get();
        const std::string text = platform ? platform->PopGameParameters() : "";
        if (text.empty())
            return;
        Log::Info("NativeInviteManager: ProcessQueue: PopGameParameters returned: " + text);
        m_PoppedParameters = Strings::Split(text, " ");
        m_AlreadyPoppedAndWaiting = true;
    }
    // Nothing of ours writes such a text; holding it would stop every later invitation from being read.
    if (!IsInvitation()) {
        Log::Warning("NativeInviteManager: ProcessQueue: Dropping a text that is no invitation: " +
                     Strings::Join(m_PoppedParameters, " "));
        Release();
        return;
    }
    if (isSignedIn) {
        if (!m_HubManagerSupplier->Get().IsHubReady())
            return;
        const std::string gameId = m_PoppedParameters[1];
        Release();
        M::Log(kChannel, "Joining through the process queue");
        JoinGame(gameId);
        return;
    }
    PromptOnceWhenDue();
}

bool NativeInviteManager::IsInvitation() const {
    return m_PoppedParameters.size() >= 2 && m_PoppedParameters[0] == kInvitationWord;
}

void NativeInviteManager::Release() {
    m_PoppedParameters.clear();
    m_AlreadyPoppedAndWaiting = false;
}

// The held invitation stays held, so that it is joined as soon as the player signs in.
void NativeInviteManager::PromptOnceWhenDue() {
    if (!AttemptedLoginToLumoraHasFinished() || !m_FrontEndSetupInformation)
        return;
    if (!m_FrontEndSetupInformation->HasSeenConsoleStartUpScene) {
        Log::Info("have we seen the startup scene already?: False");
        return;
    }
    // The stored flags are read once; after that the screens that set them keep them in memory.
    const bool isTermsAccepted = std::exchange(m_ReadFromAcceptStorage, true)
                                     ? AcceptTerms::TermsAccepted
                                     : m_StorageManager->GetBool(kAcceptTermsKey, false);
    if (!isTermsAccepted)
        return;
    const bool isCrossplaySeen = std::exchange(m_ReadFromCrossplayStorage, true)
                                     ? CrossplayPopup::SeenCrossplayPopup
                                     : m_StorageManager->GetBool(kSeenCrossplayPopupKey, false);
    if (!isCrossplaySeen)
        return;
    m_LogInToLumoraPopupOpenOrUserRejectedLumoraAccountCreation = true;
    if (NetworkCurrentlyDisconnected()) {
        M::Log(kChannel, "Network currently disconnected and therefore launching method 1");
        PopupNetworkYouNeedToBeOnlineAndSignedIntoLumoraToPlayError();
    } else {
        M::Log(kChannel, "okay so we don't have a lumora account (or lumora's server is down) so prompting");
        PopupYouNeedToSignUpForLumoraToJoinGameYesNoInvite();
    }
}

Task<> NativeInviteManager::JoinGame(std::string gameId) {
    Log::Info("Join game started");
    if (gameId.empty())
        Log::Warning("NativeInviteManager: JoinGame: gameId is null or empty");
    if (!CanPlayerPlayOnline()) {
        Log::Warning("NativeInviteManager: JoinGame: Player is not allowed to play online");
        co_return;
    }
    const LobbyPtr lobby = co_await m_LobbyManager->GetOnlineLobbyDataAsync(gameId);
    if (!lobby) {
        Log::Warning("NativeInviteManager: JoinGame: Failed to find lobby for gameId [" + gameId + "]");
        co_return;
    }
    if (lobby->LobbyState != LobbyState::WaitingForPlayers) {
        Log::Warning(
            fmt::format("NativeInviteManager: JoinGame: Lobby [{0}] is not in the state [{1}] but in "
                        "the state [{2}]",
                        gameId, ToString(LobbyState::WaitingForPlayers), ToString(lobby->LobbyState)));
        co_return;
    }
    if (IsSceneLoaded(FRONTEND_SCENE_NAME)) {
        co_await OnFrontEndSceneLoaded(lobby);
        co_return;
    }
    Log::Info("Front end scene wasn't loading so loading that first");
    co_await m_SceneLoader->LoadFrontEndScene({}, true);
    co_await OnFrontEndSceneLoaded(lobby);
}

Task<> NativeInviteManager::OnFrontEndSceneLoaded(LobbyPtr lobby) {
    Log::Info("NativeInviteManager: front end scene loaded successful");
    co_await GetFrontEndController([lobby](FrontEndController& controller) { OpenLobby(controller, lobby); });
}

void NativeInviteManager::OpenLobby(FrontEndController& controller, const LobbyPtr& lobby) {
    try {
        controller.ClearStack();
    } catch (const std::exception& error) {
        M::LogError(kChannel, "acceptable collateral damage error detected");
        M::LogError(kChannel, error.what());
        M::LogError(kChannel, "(no stack trace)");
    }
    controller.PushState<MainMenu>();
    controller.PushState<GameLobbyUIMenu>().JoinLobby(lobby);
}

Task<> NativeInviteManager::GetFrontEndController(std::function<void(FrontEndController&)> then) {
    if (!FrontEndInstaller::HasFinishedInstalling)
        co_await WaitUntil(this,
                           std::function<bool()>([] { return FrontEndInstaller::HasFinishedInstalling; }));
    const Scene frontEnd = FrontEndScene();
    if (!frontEnd) {
        Log::Warning("NativeInviteManager: The menus went away before they were ready");
        co_return;
    }
    then(frontEnd.SceneContainer().Resolve<FrontEndController>());
}

Task<> NativeInviteManager::PopupYouNeedToSignUpForLumoraToJoinGameYesNoInvite() {
    co_await Prompt(false);
}

Task<> NativeInviteManager::PopupNetworkYouNeedToBeOnlineAndSignedIntoLumoraToPlayError() {
    co_await Prompt(true);
}

Task<> NativeInviteManager::Prompt(bool isOffline) {
    const bool isFrontEnd = IsSceneLoaded(FRONTEND_SCENE_NAME);
    Log::Info(std::string("Scene loaded: ") + (isFrontEnd ? "True" : "False"));
    if (isFrontEnd) {
        if (!FrontEndInstaller::HasFinishedInstalling)
            Log::Info("Awaiting Front End Controller");
        co_await GetFrontEndController(isOffline ? &PopNetworkError : &PopLumoraJoinButton);
    } else if (IsSceneLoaded(GAME_SCENE_NAME)) {
        Log::Info(isOffline ? "NativeInviteManager: Invoking ShowNeedInternetAndLumoraPopUp action"
                            : "NativeInviteManager: Invoking ShowNeedLumoraPopUp action");
        (isOffline ? ShowNeedInternetAndLumoraPopUp : ShowNeedLumoraPopUp)();
    }
}

void NativeInviteManager::PopLumoraJoinButton(FrontEndController& controller) {
    Log::Info("should be doing popin!");
    controller.PushState<MessagePopup>()
        .WithTitle("Console/Text/LobbyInviteError")
        .WithBodyText("Console/Text/NeedLumoraToJoinGame")
        .WithCancelButton({})
        .WithCancelButtonLabel(LocKeys::General::BUTTON_CANCEL)
        .WithConfirmButton([&controller] { controller.PushState(FrontEndViewStateType::Lumora); })
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_CONFIRM);
}

void NativeInviteManager::PopNetworkError(FrontEndController& controller) {
    Log::Info("should be doing popin!");
    controller.PushState<MessagePopup>()
        .WithTitle("Console/Text/LobbyInviteError")
        .WithBodyText("Console/Text/NeedInternetAndLumoraToJoinGame")
        .WithCancelButton({})
        .WithCancelButtonLabel(LocKeys::General::BUTTON_OK);
}

bool NativeInviteManager::NetworkCurrentlyDisconnected() const {
    return !m_InternetConnectionManager->InternetReachable();
}

bool NativeInviteManager::AttemptedLoginToLumoraHasFinished() const {
    return m_HubManagerSupplier->Get().HasAttemptedInitialLogin();
}

bool NativeInviteManager::CanPlayerPlayOnline() const {
    if (m_HubManagerSupplier->Get().IsHubLoggedIn())
        return true;
    Log::Warning("NativeInviteManager: JoinGame: Not logged into Lumora, returning");
    return false;
}

} // namespace Corvanta
