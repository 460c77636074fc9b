#pragma once

#include "frontend/games/MyGamesController.h"
#include "frontend/stack/NoticeViewState.h"

namespace Corvanta {

// TODO: The play menu, which sets up a new game.
struct PlayMenu : NoticeViewState<FrontEndViewStateType::PlayMenu> {
    PlayMenu() : NoticeViewState("Menus/Main/Play") {}
};

// TODO: The settings menu.
struct SettingsMenu : NoticeViewState<FrontEndViewStateType::SettingsMenu> {
    SettingsMenu() : NoticeViewState("Menus/Main/Settings") {}
};

// TODO: The list of the player's games; a game to continue is not continued until then.
struct MyGamesMenuFrontEnd : NoticeViewState<FrontEndViewStateType::MyGamesMenu>, IMyGamesViewState {
    MyGamesMenuFrontEnd() : NoticeViewState("Menus/Main/MyGames") {}
    void OnBackButtonPressed() override { NoticeViewState::OnBackButtonPressed(); }
    void OnClickResign(LobbyPtr, bool, Action) override {}
    void OnClickContinue(LobbyPtr) override {}
};

} // namespace Corvanta
