#pragma once

#include "frontend/games/MyGamesController.h"
#include "frontend/stack/PanelViewState.h"

namespace Corvanta {

class FrontEndLobbyHelper;

/// The list of the player's games in the menus. Continuing a game starts it, or opens its lobby; resigning
/// asks first.
class MyGamesMenuFrontEnd : public PanelViewState<FrontEndViewStateType::MyGamesMenu>,
                            public IMyGamesViewState {
public:
    void Construct(Named<UITools::BindingManager, kType> ui, MyGamesController& controller,
                   FrontEndLobbyHelper& lobbyHelper);

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;

    void OnBackButtonPressed() override;
    void OnClickResign(LobbyPtr lobby, bool willLoseStars, Action confirmResign) override;
    void OnClickContinue(LobbyPtr lobby) override;

    void ShowLocalGames() { m_Controller->ShowLocalGames(); }
    MyGamesController& Games() const { return *m_Controller; }

private:
    MyGamesController* m_Controller = nullptr;
    FrontEndLobbyHelper* m_FrontEndLobbyHelper = nullptr;
};

} // namespace Corvanta
