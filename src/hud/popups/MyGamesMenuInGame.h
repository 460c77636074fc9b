#pragma once

#include "core/Container.h"
#include "frontend/games/MyGamesController.h"

namespace Corvanta {

class CorvantaInputManager;
class GameExitManager;
class ICurrentLobbyProvider;
class MessagePopupInGame;

/// The list of the player's games, opened from within one of them, over the board. It is the front end's
/// list, in the front end's template, which the game scene holds as well.
class MyGamesMenuInGame : public IMyGamesViewState, public Tracked {
public:
    /// The binding of the list's template in the game scene, when the scene has one.
    static constexpr BindingId kTemplate = "MyGamesMenuUI";

    MyGamesMenuInGame(MyGamesController& controller, GameExitManager& exit,
                      ICurrentLobbyProvider& currentLobby, MessagePopupInGame& popup, Container& scene,
                      CorvantaInputManager* gamepad);

    /// Whether the game scene has the list's template to show.
    bool CanShow() const { return m_BindingManager != nullptr; }
    void Show();
    bool IsOpen() const { return m_IsOpen; }
    /// Every frame, while the list shows.
    void OnUpdate();
    void ShowInvalidGamePopup();

    void OnBackButtonPressed() override { Close(); }
    void OnClickResign(LobbyPtr lobby, bool willLoseStars, Action confirmResign) override;
    void OnClickContinue(LobbyPtr lobby) override;

private:
    void Close();
    void OnResignConfirm(const LobbyPtr& lobby);
    bool IsCurrent(const LobbyPtr& lobby) const;

    MyGamesController& m_Controller;
    GameExitManager& m_GameExitManager;
    ICurrentLobbyProvider& m_CurrentLobbyProvider;
    MessagePopupInGame& m_MessagePopupInGame;
    CorvantaInputManager* m_Gamepad;
    UITools::BindingManager* m_BindingManager = nullptr;
    bool m_IsOpen = false;
};

} // namespace Corvanta
