#pragma once

#include "frontend/stack/NoticeViewState.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/service/LobbyInfo.h"

namespace Corvanta {

/// How many seats an online game on the chosen map opens.
// TODO: Build the player-count screen; until then it is a notice that says online play is not there yet.
class SelectNumPlayersMenu : public NoticeViewState<FrontEndViewStateType::SelectNumPlayersMenu> {
public:
    SelectNumPlayersMenu() : NoticeViewState("Menus/NumPlayers/Title", "Menus/Hub/NotYet") {}

    void SetGameSetupInformation(const GameSetupInformation& /*setup*/, LobbyVisibility /*visibility*/) {}
};

} // namespace Corvanta
