#pragma once

#include "frontend/games/MyGamesController.h"
#include "frontend/stack/NoticeViewState.h"

namespace Corvanta {

// TODO: The list of the player's games; a game to continue is not continued until then.
struct MyGamesMenuFrontEnd : NoticeViewState<FrontEndViewStateType::MyGamesMenu>, IMyGamesViewState {
    MyGamesMenuFrontEnd() : NoticeViewState("Menus/Main/MyGames") {}
    void OnBackButtonPressed() override { NoticeViewState::OnBackButtonPressed(); }
    void OnClickResign(LobbyPtr, bool, Action) override {}
    void OnClickContinue(LobbyPtr) override {}
};

} // namespace Corvanta
