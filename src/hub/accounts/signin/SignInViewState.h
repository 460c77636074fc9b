#pragma once

#include "hub/core/input/LumoraInputAction.h"
#include "hub/core/screens/HubViewState.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/core/values/HubError.h"
#include "hub/core/values/Profiles.h"

#include <string_view>

namespace Corvanta {
class ILumoraControllerInputSupport;
}
namespace Corvanta::Lumora::Infrastructure {
class IUrlOpener;
namespace NameGenerator {
class INameGenerator;
}
} // namespace Corvanta::Lumora::Infrastructure

namespace Corvanta::VLW::Hub {

class IFullscreenSpinner;
struct PlayerContinuesWithProviderArgs;

/// What the screens of the sign-in flow share: the sheet's chrome during the account flow, the sound of
/// their buttons, the generic popup, the privacy-policy question and the controller's actions, which only
/// consoles register.
class SignInViewState : public HubViewState {
public:
    void Construct(Lumora::Infrastructure::IUrlOpener* urlOpener,
                   ILumoraControllerInputSupport* controllerInputSupport) {
        m_UrlOpener = urlOpener;
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    static bool IsConsole();
    void PlaySfx(std::string_view id) const;
    /// The privacy policy's page inside the hub, over this screen.
    void OpenPrivacyPolicy();

protected:
    /// Hides the tab bar and shows the main menu's back button as the game wants it while signing in;
    /// `RestoreAccountFlowChrome` puts back what was there.
    void EnterAccountFlowChrome();
    void RestoreAccountFlowChrome();

    /// Null while the hub has no UI.
    ILumoraPopup* Popup() const;
    /// "The hub is resting": any failure of the hub service that the player cannot mend, with one OK.
    static LumoraPopupArgs ServicesDownPopupArgs();
    /// Whether the service refused for now and asks the player to try again, such as after too many wrong
    /// passwords or while it is busy; the popup then gives its reason, with one OK.
    static bool IsTryAgain(const HubError& error);
    /// What a new account is called: the name that the player has gone by in the game, so that neither they
    /// nor a parent asked for leave meets a name they never saw; a new one where the game tells none.
    std::string NameForNewAccount(Lumora::Infrastructure::NameGenerator::INameGenerator& names) const;
    static LumoraPopupArgs TryAgainPopupArgs(const HubError& error);

    /// Console builds only; the callback runs for a press of the action.
    void RegisterAction(std::string_view action, std::function<void()> callback);
    void UnregisterAction(std::string_view action);
    /// The pair that most of the flow's screens have: leave the hub, and this screen's back.
    void RegisterReturnAndBackActions(Lumora::Inputs::LumoraInputAction returnToGame,
                                      Lumora::Inputs::LumoraInputAction back);
    void UnregisterReturnAndBackActions(Lumora::Inputs::LumoraInputAction returnToGame,
                                        Lumora::Inputs::LumoraInputAction back);

    /// Signs in through the login provider manager; without one, the e-mail provider is not available.
    void ContinueWithProvider(PlayerContinuesWithProviderArgs args, IFullscreenSpinner* spinner,
                              std::function<void(HubPlayerProfile)> onComplete,
                              std::function<void(HubError)> onError);

    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Lumora::Infrastructure::IUrlOpener* m_UrlOpener = nullptr;

private:
    bool m_TabSavedState = false;
    bool m_BackSavedState = false;
};

} // namespace Corvanta::VLW::Hub
