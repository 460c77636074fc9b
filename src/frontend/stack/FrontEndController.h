#pragma once

#include "core/async/Task.h"
#include "engine/scene/Component.h"
#include "frontend/stack/FrontEndViewStateType.h"

namespace Corvanta::Plexor::Client {
class IOnlineMultiplayerWebsocket;
}
namespace Corvanta::VLW::Hub {
class HubManager;
}

namespace Corvanta {

using Plexor::Client::IOnlineMultiplayerWebsocket;
using VLW::Hub::HubManager;

class FrontEndViewStateManager;
class FrontEndViewStateFactory;
class IFrontEndViewState;
class IPlayerNetworkIdManager;
class LobbyNotificationsManager;
class CorvantaInputManager;

/// The menus' stack as the screens use it, on the front end's scene. It pushes the first screen, hands the
/// frame and the back key to the top one, and keeps the player signed in: it starts the hub, asks for the
/// first login once the age check has answered, and keeps the multiplayer websocket open under the player's
/// id whenever the hub reports a login.
class FrontEndController : public Component {
public:
    void Construct(FrontEndViewStateManager& manager, FrontEndViewStateFactory& factory,
                   HubManager& hubManager, IOnlineMultiplayerWebsocket* websocket,
                   IPlayerNetworkIdManager& networkIds, LobbyNotificationsManager& lobbyNotifications,
                   CorvantaInputManager* gamepad);

    /// The screen has been entered when this returns: cast it and configure it at once. Null while there is
    /// no stack, as for a controller that no scene made.
    IFrontEndViewState* PushState(FrontEndViewStateType type);
    void PopState();
    /// Pops whatever is on top, and logs an error if it is not of that type.
    void PopState(FrontEndViewStateType expected);
    IFrontEndViewState* ReplaceState(FrontEndViewStateType type);
    void ClearStack();

    template <typename Screen>
    Screen& PushState() {
        return dynamic_cast<Screen&>(Required(PushState(Screen::kType)));
    }
    template <typename Screen>
    Screen& ReplaceState() {
        return dynamic_cast<Screen&>(Required(ReplaceState(Screen::kType)));
    }

    IFrontEndViewState* PeekState() const;
    IFrontEndViewState* PeekPreviousState() const;
    bool StackContainsState(FrontEndViewStateType type) const;
    /// The type on top, or `Uninitialised`.
    FrontEndViewStateType TopStateType() const;

    bool IsWebSocketConnected() const;

    /// Only in the editions that are played with a gamepad.
    CorvantaInputManager* Gamepad() const { return m_Gamepad; }

    FrontEndViewStateManager& m_FrontEndViewStateManager() const { return *m_Manager; }

    bool m_VerboseLog = false;
    FrontEndViewStateType m_InitialViewStateType = FrontEndViewStateType::StartScene;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    static IFrontEndViewState& Required(IFrontEndViewState* state);
    bool HasStack() const;
    void SubscribeToHub();
    void OnAgeGateResultReturned();
    void OnLumoraLoggedIn();
    void OnHubPlayerProfileUpdated();
    void OnLumoraLogOut();
    bool IsConnectedToWebsocketWithVellowayId() const;
    Task<> ConnectToWebsocket();
    void LogStack(const std::string& change) const;

    FrontEndViewStateManager* m_Manager = nullptr;
    FrontEndViewStateFactory* m_FrontEndViewStateFactory = nullptr;
    HubManager* m_HubManager = nullptr;
    IOnlineMultiplayerWebsocket* m_OnlineWebsocketManager = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    LobbyNotificationsManager* m_LobbyNotificationManager = nullptr;
    CorvantaInputManager* m_Gamepad = nullptr;
    bool isSubscribedToKwsAgeGate = false;
    bool m_IsSubscribedToHub = false;
};

} // namespace Corvanta
