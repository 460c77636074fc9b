#pragma once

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

} // namespace Corvanta
