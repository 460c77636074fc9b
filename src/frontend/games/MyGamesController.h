#pragma once

#include "core/Event.h"
#include "multiplayer/lobbies/LobbyPtr.h"

namespace Corvanta {

/// The screen that shows the list of the player's games, and answers its buttons.
class IMyGamesViewState {
public:
    virtual ~IMyGamesViewState() = default;

    virtual void OnBackButtonPressed() = 0;
    virtual void OnClickResign(LobbyPtr lobby, bool willLoseStars, Action confirmResign) = 0;
    virtual void OnClickContinue(LobbyPtr lobby) = 0;
};

// TODO: List the player's games. Until then nothing opens.
class MyGamesController {
public:
    IMyGamesViewState* ViewState = nullptr;

    void OnEnter() {}
    void OnExit() {}
    void OnConfirmResign(const LobbyPtr&) {}
};

} // namespace Corvanta
