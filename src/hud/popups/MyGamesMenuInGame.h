#pragma once

#include "frontend/games/MyGamesController.h"

namespace Corvanta {

class GameExitManager;
class ICurrentLobbyProvider;
class MessagePopupInGame;

/// The list of the player's games, opened from within one of them.
class MyGamesMenuInGame : public IMyGamesViewState, public Tracked {
public:
    MyGamesMenuInGame(MyGamesController& controller, GameExitManager& exit,
                      ICurrentLobbyProvider& currentLobby, MessagePopupInGame& popup)
        : m_Controller(controller),
          m_GameExitManager(exit),
          m_CurrentLobbyProvider(currentLobby),
          m_MessagePopupInGame(popup) {}

    /// Whether the game scene has the list's template to show.
    bool CanShow() const;
    void Show();
    void ShowInvalidGamePopup();

    void OnBackButtonPressed() override { m_Controller.OnExit(); }
    void OnClickResign(LobbyPtr lobby, bool willLoseStars, Action confirmResign) override;
    void OnClickContinue(LobbyPtr lobby) override;

private:
    void OnResignConfirm(const LobbyPtr& lobby);
    bool IsCurrent(const LobbyPtr& lobby) const;

    MyGamesController& m_Controller;
    GameExitManager& m_GameExitManager;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;
    MessagePopupInGame& m_MessagePopupInGame;
};

} // namespace Corvanta
