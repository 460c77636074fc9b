#pragma once

#include "hub/core/ui/LumoraPopupArgs.h"

#include <string_view>

namespace Corvanta::Lumora::Infrastructure {
class IUrlOpener;
}

namespace Corvanta::VLW::Hub {

namespace StaticUrls {
/// The maker's privacy policy for the app, on its website.
inline constexpr std::string_view VellowayPrivacyPolicyUrl = "https://www.corvanta.example/privacy-policy/";
} // namespace StaticUrls

/// The question every build but the consoles' asks before it sends the player to the privacy policy in the
/// system browser: the game is left for another app.
namespace PrivacyPolicyPopup {
LumoraPopupArgs CreatePopupArgs(Action onConfirm, Action onCancel);
/// Opens the policy's page; a refusal of the system is logged.
void OpenPrivacyPolicyPage(Lumora::Infrastructure::IUrlOpener* urlOpener);
} // namespace PrivacyPolicyPopup

} // namespace Corvanta::VLW::Hub
