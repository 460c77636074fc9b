#pragma once

#include "core/async/Task.h"

#include <string>
#include <vector>

namespace Corvanta {

class AwayNoticeView;
class GameManager;
class GameState;
class HudView;
class ICurrentLobbyProvider;
class IGameExit;
class ILobbyManager;
class LocalPlayerManager;
class MessagePopupInGame;
class ToastManager;
class TurnTimerManager;

/// Tells the table which of the other people have lost their connection, for as long as they are away, and
/// offers what the player can do meanwhile: wait, hand the absent seats to the computer, or leave. A player
/// whose own seat the others handed to the computer while this device was out of reach is told so, over the
/// board, where nothing is timed for it any more, and leaves for the menus.
class AwayPlayers : public TaskOwner {
public:
    void Construct(GameManager& gameManager, GameState& state, LocalPlayerManager& localPlayer,
                   AwayNoticeView& view, ILobbyManager& lobbyManager, ICurrentLobbyProvider& currentLobby,
                   IGameExit& exit, HudView& hud, MessagePopupInGame& popup, TurnTimerManager& timers,
                   ToastManager& toasts);

    /// The user ids of the people who are away, in the order they left.
    const std::vector<std::string>& Away() const { return m_Away; }

private:
    void OnPresenceChanged(const std::string& userId, bool isHeard);
    /// Drops those whose seat the computer has taken, and shows who is left.
    void Refresh();
    Task<> HandToTheComputer();
    Task<> FollowTheLobby();
    void TellOfTheLostSeat();

    GameManager* m_GameManager = nullptr;
    GameState* m_State = nullptr;
    LocalPlayerManager* m_LocalPlayer = nullptr;
    AwayNoticeView* m_View = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobby = nullptr;
    IGameExit* m_Exit = nullptr;
    HudView* m_Hud = nullptr;
    MessagePopupInGame* m_Popup = nullptr;
    TurnTimerManager* m_Timers = nullptr;
    ToastManager* m_Toasts = nullptr;
    std::vector<std::string> m_Away;
    Task<> m_Following;
    bool m_IsHandingOver = false;
};

} // namespace Corvanta
