#pragma once

#include "app/switches/ScriptingDefineChecker.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

/// What a game leaves for the menus to do when they come back.
struct FrontEndSetupInformation {
    FrontEndViewStateType DesiredFrontEndState = FrontEndViewStateType::MainMenu;
    std::exception_ptr FatalInGameException; ///< To be explained.
    bool HasSeenConsoleStartUpScene = false;
    LobbyPtr TargetLobby;                                      ///< To be continued.
    std::optional<GameSetupInformation> TargetGameInformation; ///< To be created.
    LobbyVisibility TargetGameVisibility = LobbyVisibility::OpenToPublic;

    static FrontEndViewStateType EditionsMainMenu() {
        return ScriptingDefineChecker::IsCompanionApp() ? FrontEndViewStateType::CompanionAppMainMenu
                                                        : FrontEndViewStateType::MainMenu;
    }

    bool HaveTargetGame() const { return TargetLobby || TargetGameInformation; }

    void ResetDesiredFrontEndState() {
        *this = {.DesiredFrontEndState = EditionsMainMenu(),
                 .HasSeenConsoleStartUpScene = HasSeenConsoleStartUpScene,
                 .TargetGameVisibility = LobbyVisibility::Unknown};
    }
};

} // namespace Corvanta
