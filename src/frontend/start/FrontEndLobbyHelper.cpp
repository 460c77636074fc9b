#include "frontend/start/FrontEndLobbyHelper.h"

#include "app/config/ServiceAddresses.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/data/Strings.h"
#include "engine/text/Localisation.h"
#include "frontend/games/MyGamesController.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/core/HubManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/offline/GameEventStorage.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "session/IGameExit.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

std::string FrontEndLobbyHelper::CompanionServerAddress() {
    return ServiceAddresses::ServerUrl();
}

bool FrontEndLobbyHelper::CanPhonesReachServer() {
    const std::string host = Strings::ToLower(ServiceAddresses::Host());
    return !(host == "localhost" || host.ends_with(".localhost") || host.starts_with("127.") ||
             host == "::1");
}

// A loopback address is not this machine's to a phone, and which of the machine's own addresses the server
// also listens on cannot be told from here; so the screen says, in its quiet words and with this server's
// own port, what the phones need instead of an address that would not work.
void FrontEndLobbyHelper::ShowCompanionServer(UITools::BindingManager& ui, std::string_view leadTerm) {
    const bool isReachable = CanPhonesReachServer();
    ui.SetTextLocKey("CompanionServerLead", isReachable ? leadTerm : "Companion/Text/LoopbackServer");
    ui.SetTextField("CompanionServerAddress", isReachable ? CompanionServerAddress() : "");
    ui.ShowSceneObject("CompanionServerAddress", isReachable);
    ui.SetTextField("CompanionServerFix",
                    isReachable
                        ? ""
                        : Localisation::Translate("Companion/Text/LoopbackServerFix",
                                                  {{"Port", std::to_string(ServiceAddresses::Port())}}));
    ui.ShowSceneObject("CompanionServerFix", !isReachable);
}

void FrontEndLobbyHelper::ShowInappropriateName(FrontEndController& controller) {
    controller.PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_INAPPROPIATE_NAME_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_INAPPROPIATE_NAME_BODY)
        .WithCancelButton({})
        .WithCancelButtonLabel(LocKeys::General::BUTTON_OK);
}

void FrontEndLobbyHelper::ShowErrorMessage(MessagePopup& popup, const std::exception_ptr& error,
                                           Action onCancel) {
    const auto [title, body] = [&]() -> std::pair<const char*, const char*> {
        try {
            if (error)
                std::rethrow_exception(error);
        } catch (const Plexor::Values::Lobby::UserNotFoundInLobbyException&) {
            return {LocKeys::PopUps::TEXT_INVALID_GAME_TITLE, LocKeys::PopUps::TEXT_INVALID_GAME_BODY};
        } catch (const Plexor::Values::Lobby::LobbyDoesNotExistException&) {
            return {LocKeys::PopUps::TEXT_INVALID_GAME_TITLE, LocKeys::PopUps::TEXT_INVALID_GAME_BODY};
        } catch (const GameRemovedException&) {
            return {LocKeys::CompanionApp::TITLE_GAME_REMOVED, LocKeys::CompanionApp::TEXT_GAME_REMOVED};
        } catch (const Plexor::Client::DamagedGameException&) {
            return {LocKeys::PopUps::TEXT_DAMAGED_GAME_TITLE, LocKeys::PopUps::TEXT_DAMAGED_GAME_BODY};
        } catch (...) {
        }
        return {LocKeys::PopUps::TEXT_DISCONNECTED_TITLE, LocKeys::PopUps::TEXT_LOBBY_CONNECTION_ISSUE};
    }();
    popup.WithTitle(title)
        .WithBodyText(body)
        .WithCancelButton(std::move(onCancel))
        .WithCancelButtonLabel(LocKeys::General::BUTTON_OK);
}

bool FrontEndLobbyHelper::ShowSignedOutInstead(FrontEndController& controller, const HubManager& hub) {
    if (!hub.WasSignedOutElsewhere())
        return false;
    controller.ClearStack();
    controller.PushState(Type::MainMenu);
    controller.PushState(Type::Lumora);
    return true;
}

void FrontEndLobbyHelper::ShowGameFailure(FrontEndController& controller, const HubManager& hub,
                                          const std::exception_ptr& error, Action onCancel) {
    // A game whose moves were refused for an ended token fails as a lost connection would; the player hears
    // why, over the menu as it is.
    if (hub.WasSignedOutElsewhere()) {
        controller.PushState(Type::Lumora);
        return Invoke(onCancel);
    }
    ShowErrorMessage(controller.PushState<MessagePopup>(), error, std::move(onCancel));
}

void FrontEndLobbyHelper::ContinueInMyGames(FrontEndController& controller, const LobbyPtr& lobby) {
    if (auto* myGames = dynamic_cast<IMyGamesViewState*>(controller.PushState(Type::MyGamesMenu)))
        myGames->OnClickContinue(lobby);
}

void FrontEndLobbyHelper::CreateLobby(FrontEndController& controller, const GameSetupInformation& setup,
                                      LobbyVisibility visibility) {
    GameLobbyUIMenu::CreateLobby(controller, setup, visibility);
}

Task<> FrontEndLobbyHelper::ResumeGame(LobbyPtr lobby, std::function<Task<>()> onPlayerNoLongerInGame) {
    if (m_ResumeGameCallInProgress)
        co_return;
    m_ResumeGameCallInProgress = true;
    const ScopeExit clear([this] { m_ResumeGameCallInProgress = false; });
    try {
        co_await ResumeGameInProgress(lobby, onPlayerNoLongerInGame);
    } catch (const std::exception& error) {
        Log::Error(std::string("[MyGamesMenu] ") + error.what());
    }
}

Task<> FrontEndLobbyHelper::ResumeGameInProgress(LobbyPtr lobby,
                                                 std::function<Task<>()> onPlayerNoLongerInGame) {
    switch (lobby->LobbyState) {
    case LobbyState::WaitingForPlayers: JoinLobby(lobby); co_return;
    case LobbyState::GameFinished:
        Log::Warning("ResumeGame - Tried to resume a game that no longer exists.");
        co_return;
    case LobbyState::GameInProgress:
        // A game kept on this device whose moves cannot be read is not started only to fail.
        if (lobby->IsLocal() && Plexor::Client::GameEventStorage::IsDamaged(lobby->GameId)) {
            ShowErrorMessage(m_FrontEndController.PushState<MessagePopup>(),
                             std::make_exception_ptr(Plexor::Client::DamagedGameException(lobby->GameId)),
                             {});
            co_return;
        }
        break;
    default:
        Log::Error(
            fmt::format("[MyGamesMenu] Unexpected lobby state: {0}", static_cast<int>(lobby->LobbyState)));
        co_return;
    }
    const LobbyPtr fresh = co_await m_LobbyManager.RefreshLobbyAsync(lobby->GameId);
    const std::string id = m_NetworkIds.GetForGameMode(*lobby).value_or("");
    if (!fresh || !fresh->GetPlayerOrSpectatorData(id)) {
        Log::Warning("ResumeGame - Tried to resume a game the player is no longer part of.");
        if (onPlayerNoLongerInGame)
            co_await onPlayerNoLongerInGame();
        co_return;
    }
    if (const LobbyUserData* seat = fresh->GetPlayerData(id); seat && seat->IsAIAndNotDisguised()) {
        Log::Warning("ResumeGame - Tried to resume a game where the player has been replaced by an AI.");
        co_return;
    }
    m_CurrentLobby.SetCurrentLobby(lobby);
    ResumeInProgressGame(lobby);
}

void FrontEndLobbyHelper::JoinLobby(const LobbyPtr& lobby) {
    if (ScriptingDefineChecker::IsCompanionApp()) {
        m_CurrentLobby.SetCurrentLobby(lobby);
        m_FrontEndController.PushState(Type::CompanionAppLobby);
    } else {
        m_FrontEndController.PushState<GameLobbyUIMenu>().JoinLobby(lobby);
    }
}

void FrontEndLobbyHelper::ResumeInProgressGame(const LobbyPtr&) {
    m_FrontEndController.PushState(Type::StartGame);
}

void FrontEndLobbyHelper::ShowInvalidGamePopup() {
    m_FrontEndController.PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_INVALID_GAME_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_INVALID_GAME_BODY)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

} // namespace Corvanta
