#include "frontend/games/MyGamesMenuFrontEnd.h"

#include "app/text/LocKeys.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/start/FrontEndLobbyHelper.h"

namespace Corvanta {
namespace {

Task<> Await(Task<> task) {
    co_await task;
}

} // namespace

void MyGamesMenuFrontEnd::Construct(Named<UITools::BindingManager, kType> ui, MyGamesController& controller,
                                    FrontEndLobbyHelper& lobbyHelper) {
    PanelViewState::Construct(ui);
    m_Controller = &controller;
    m_FrontEndLobbyHelper = &lobbyHelper;
    m_Controller->Link(*this, UI());
}

void MyGamesMenuFrontEnd::OnEnter() {
    PanelViewState::OnEnter();
    m_Controller->OnEnter();
}

void MyGamesMenuFrontEnd::OnUpdate() {
    PanelViewState::OnUpdate();
    m_Controller->OnUpdate();
}

void MyGamesMenuFrontEnd::OnExit() {
    PanelViewState::OnExit();
    m_Controller->OnExit();
}

void MyGamesMenuFrontEnd::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    m_Controller->OnSuspend(suspendedBy);
}

void MyGamesMenuFrontEnd::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    m_Controller->OnResume(resumedFrom);
}

void MyGamesMenuFrontEnd::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Close();
}

void MyGamesMenuFrontEnd::OnClickResign(LobbyPtr /*lobby*/, bool willLoseStars, Action confirmResign) {
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_RESIGN_GAME_TITLE)
        .WithBodyText(willLoseStars ? LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_STARS_SHORT
                                    : LocKeys::PopUps::TEXT_LEAVE_GAME_BODY_RESIGN_SHORT)
        .WithCancelButton({})
        .WithConfirmButton(std::move(confirmResign));
}

void MyGamesMenuFrontEnd::OnClickContinue(LobbyPtr lobby) {
    // The refresh runs alongside; a game the player has left is only given up once it is done.
    Task<> refresh = m_Controller->UpdateLobbies();
    m_FrontEndLobbyHelper->ResumeGame(std::move(lobby), [refresh] { return Await(refresh); });
}

} // namespace Corvanta
