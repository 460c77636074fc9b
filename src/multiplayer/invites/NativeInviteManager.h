#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "multiplayer/lobbies/LobbyPtr.h"

#include <string>
#include <vector>

namespace Corvanta {

class FrontEndController;
class HubManagerSupplier;
class IInternetConnectionManager;
class ILobbyManager;
class SceneLoader;
class StorageManager;
struct FrontEndSetupInformation;

/// Turns an invitation that the player accepted in the platform's own interface into a joined lobby. The
/// platform hands the invitation over as the text "+lobby <game id>"; this polls for it every frame, holds
/// it until the player is signed in to the hub and the hub is ready, and then opens that lobby in the
/// menus, loading them first when a game is on. A player without a hub account is asked once to sign up:
/// in the menus by a popup, in a game through the two events, which the game's own view shows.
class NativeInviteManager : public Component {
public:
    static constexpr std::string_view kInvitationWord = "+lobby";

    /// Raised when a prompt is due while a game is shown.
    Event<> ShowNeedLumoraPopUp, ShowNeedInternetAndLumoraPopUp;

    void Construct(HubManagerSupplier& hub, FrontEndSetupInformation& frontEndSetup, ILobbyManager& lobbies,
                   IInternetConnectionManager& internet, SceneLoader& scenes, StorageManager& storage);

    void ProcessQueue();
    Task<> JoinGame(std::string gameId);
    Task<> OnFrontEndSceneLoaded(LobbyPtr lobby);

    bool IsHoldingInvitation() const { return m_AlreadyPoppedAndWaiting; }

protected:
    void Update() override { ProcessQueue(); }

private:
    /// Waits for the menus' container, then hands their screen stack to `then`. It is looked up each time:
    /// the stack goes with the menus' scene when a game starts.
    Task<> GetFrontEndController(std::function<void(FrontEndController&)> then);
    Task<> PopupYouNeedToSignUpForLumoraToJoinGameYesNoInvite();
    Task<> PopupNetworkYouNeedToBeOnlineAndSignedIntoLumoraToPlayError();
    /// In the menus by a popup, in a game through the events.
    Task<> Prompt(bool isOffline);
    static void PopLumoraJoinButton(FrontEndController& controller);
    static void PopNetworkError(FrontEndController& controller);
    static void OpenLobby(FrontEndController& controller, const LobbyPtr& lobby);

    void PromptOnceWhenDue();
    bool IsInvitation() const;
    void Release();
    bool NetworkCurrentlyDisconnected() const;
    bool AttemptedLoginToLumoraHasFinished() const;
    bool CanPlayerPlayOnline() const;

    HubManagerSupplier* m_HubManagerSupplier = nullptr;
    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    IInternetConnectionManager* m_InternetConnectionManager = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
    StorageManager* m_StorageManager = nullptr;

    /// Never cleared: the player is asked at most once in a run.
    bool m_LogInToLumoraPopupOpenOrUserRejectedLumoraAccountCreation = false;
    bool m_AlreadyPoppedAndWaiting = false;
    std::vector<std::string> m_PoppedParameters;
    bool m_ReadFromAcceptStorage = false, m_ReadFromCrossplayStorage = false;
};

} // namespace Corvanta
