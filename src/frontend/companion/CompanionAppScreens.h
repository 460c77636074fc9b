#pragma once

#include "frontend/stack/NoticeViewState.h"

namespace Corvanta {

// TODO: The phone's own main menu, which joins a host by its room code.
struct CompanionAppMainMenu : NoticeViewState<FrontEndViewStateType::CompanionAppMainMenu, true> {
    CompanionAppMainMenu() : NoticeViewState("Menus/Companion/Title", "Menus/Companion/NotYet") {}
};

// TODO: The host's introduction to playing with phones, with the page's QR code.
struct CompanionAppIntro : NoticeViewState<FrontEndViewStateType::CompanionAppIntro> {
    CompanionAppIntro() : NoticeViewState("Menus/Companion/Title", "Menus/Companion/NotYet") {}
};

} // namespace Corvanta
