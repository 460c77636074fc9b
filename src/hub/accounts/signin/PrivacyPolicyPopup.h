#pragma once

#include "hub/core/ui/LumoraPopupArgs.h"

namespace Corvanta::VLW::Hub {

class HubViewManager;

namespace PrivacyPolicyPopup {
/// The question asked before a link sends the player to another app.
LumoraPopupArgs CreatePopupArgs(Action onConfirm, Action onCancel);
/// Shows the privacy policy, which comes with the game, over the hub's screens: every link and button to it
/// opens this one page, on every edition, and leaves nothing. False, with the error logged, when the hub
/// holds no such screen.
bool OpenPrivacyPolicyPage(HubViewManager& viewManager);
} // namespace PrivacyPolicyPopup

} // namespace Corvanta::VLW::Hub
