#pragma once

#include "frontend/stack/NoticeViewState.h"

namespace Corvanta {

/// Online play's first choice: a new game, or one to join; live, or by turns over days.
// TODO: Build the create-or-join menu; until then it is a notice that says online play is not there yet.
class MultiplayerCreateOrJoinMenu
    : public NoticeViewState<FrontEndViewStateType::MultiplayerCreateOrJoinMenu> {
public:
    MultiplayerCreateOrJoinMenu() : NoticeViewState("Menus/CreateOrJoin/Title", "Menus/Hub/NotYet") {}

    void SetOnline() {}
    void SetLongDistanceMode() {}
};

} // namespace Corvanta
