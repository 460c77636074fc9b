#include "hud/popups/MyGamesMenuInGame.h"

#include "app/scenes/GameExitManager.h"
#include "core/Log.h"
#include "hud/popups/MessagePopupInGame.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

bool MyGamesMenuInGame::CanShow() const {
    // TODO: give the game scene the list's template and link it here, as the front end's screen does.
    return false;
}

void MyGamesMenuInGame::Show() {
    m_Controller.Link(*this);
    m_Controller.OnEnter();
}

void MyGamesMenuInGame::ShowInvalidGamePopup() {
    m_MessagePopupInGame.Show()
        .WithTitle("PopUps/Text/InvalidGame_Title")
        .WithBodyText("PopUps/Text/InvalidGame_Body")
        .WithConfirmButton()
        .WithConfirmButtonLabel("General/Button/OK");
}

void MyGamesMenuInGame::OnClickContinue(LobbyPtr lobby) {
    m_Controller.OnExit();
    if (!IsCurrent(lobby))
        m_GameExitManager.SwitchGame(lobby);
}

void MyGamesMenuInGame::OnClickResign(LobbyPtr lobby, bool willLoseStars, Action) {
    m_MessagePopupInGame.Show()
        .WithTitle("PopUps/Text/ResignGame_Title")
        .WithBodyText(willLoseStars ? "PopUps/Text/LeaveGame_Body_Resign_Stars_Short"
                                    : "PopUps/Text/LeaveGame_Body_Resign_Short")
        .WithConfirmButton(WhileAlive(this, [this, lobby] { OnResignConfirm(lobby); }))
        .WithCancelButton();
}

void MyGamesMenuInGame::OnResignConfirm(const LobbyPtr& lobby) {
    if (IsCurrent(lobby)) {
        Log::Info("Resigning from current game");
        m_GameExitManager.ResignGame();
    } else {
        Log::Info("Resigning from a different game");
        m_Controller.OnConfirmResign(lobby);
    }
}

bool MyGamesMenuInGame::IsCurrent(const LobbyPtr& lobby) const {
    return lobby->GameId == m_CurrentLobbyProvider.CurrentGameId();
}

} // namespace Corvanta
