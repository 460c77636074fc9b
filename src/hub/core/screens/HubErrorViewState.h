#pragma once

#include "hub/core/screens/HubViewState.h"

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class HubErrorUI;

/// The screen that nearly every hub screen pushes when a server call fails. It says that the internet could
/// not be reached, and its OK goes back to the screen below, which is entered again and so shows itself
/// afresh. When the hub has refused the player's token instead, so that the player is signed out, it says
/// that, and its button leads to the sign-in.
///
/// A caller that wants to hear when the player has dismissed it registers `OnClosedCallback` right after
/// the push. The screen is one object for the whole run, so that action stays and runs on every later
/// exit too, until someone replaces it.
class HubErrorViewState : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::HubError;
    static constexpr std::string_view kErrorTerm = "Lumora/Errors/NoConnection";
    static constexpr std::string_view kSignedOutTerm = "Lumora/Errors/SignedOut";

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnSuspend() override;
    void OnResume() override;
    void OnDestroy() override;
    /// The OK button and the device's back: one screen back, then the negative sound.
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    void OnClosedCallback(Action onClosed) { m_OnStateClosedCallback = std::move(onClosed); }

private:
    Task<> SelectOkButtonAndShow();
    /// Whether this visit tells of a sign-out rather than of the network.
    bool m_IsSignedOut = false;

    HubErrorUI* m_HubErrorUI = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Action m_OnStateClosedCallback;
};

} // namespace Corvanta::VLW::Hub
