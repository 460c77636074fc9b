#include "hud/popups/MyGamesMenuInGame.h"

#include "app/scenes/GameExitManager.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "hud/popups/MessagePopupInGame.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/LobbyData.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {
namespace {

constexpr QVTInputActionMap kListMaps = QVTInputActionMap::UI_Core | QVTInputActionMap::UI_MyGamesMenu;

} // namespace

MyGamesMenuInGame::MyGamesMenuInGame(MyGamesController& controller, GameExitManager& exit,
                                     ICurrentLobbyProvider& currentLobby, MessagePopupInGame& popup,
                                     Container& scene, CorvantaInputManager* gamepad)
    : m_Controller(controller),
      m_GameExitManager(exit),
      m_CurrentLobbyProvider(currentLobby),
      m_MessagePopupInGame(popup),
      m_Gamepad(gamepad),
      m_BindingManager(scene.TryResolve<UITools::BindingManager>(kTemplate)) {
    if (m_BindingManager)
        m_Controller.Link(*this, *m_BindingManager);
}

void MyGamesMenuInGame::Show() {
    if (!CanShow() || m_IsOpen)
        return;
    m_IsOpen = true;
    // A gamepad answers the list's buttons, and the table's only once the list is closed.
    if (m_Gamepad)
        m_Gamepad->AddInputActionMapOverrides(kListMaps);
    m_Controller.OnEnter();
}

void MyGamesMenuInGame::OnUpdate() {
    if (m_IsOpen)
        m_Controller.OnUpdate();
}

void MyGamesMenuInGame::Close() {
    if (!m_IsOpen)
        return;
    m_IsOpen = false;
    m_Controller.OnExit();
    if (m_Gamepad)
        m_Gamepad->RemoveInputActionMapOverrides(kListMaps);
}

void MyGamesMenuInGame::ShowInvalidGamePopup() {
    m_MessagePopupInGame.Show()
        .WithTitle(LocKeys::PopUps::TEXT_INVALID_GAME_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_INVALID_GAME_BODY)
        .WithConfirmButton()
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

void MyGamesMenuInGame::OnClickContinue(LobbyPtr lobby) {
    Close();
    if (!IsCurrent(lobby))
        m_GameExitManager.SwitchGame(lobby);
}

void MyGamesMenuInGame::OnClickResign(LobbyPtr lobby, bool willLoseStars, Action) {
    m_MessagePopupInGame.Show()
        .WithTitle(LocKeys::PopUps::TEXT_RESIGN_GAME_TITLE)
        .WithBodyText(willLoseStars ? LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_STARS_SHORT
                                    : LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_SHORT)
        .WithConfirmButton(WhileAlive(this, [this, lobby] { OnResignConfirm(lobby); }))
        .WithCancelButton();
}

void MyGamesMenuInGame::OnResignConfirm(const LobbyPtr& lobby) {
    if (IsCurrent(lobby)) {
        Log::Info("Resigning from current game");
        Close();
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
