#pragma once

#include "hub/core/screens/HubViewState.h"

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class IReconnectingUI;

/// The overlay that the screen manager pushes when the realtime chat connection is lost. It holds the hub
/// until the connection is back, and once shown it stays at least `m_MinimumUIOpenTime`, so that a short
/// drop does not flash past. While it shows, the tab bar is hidden and the device's back does nothing.
///
/// However many "connected" notices arrive, one countdown runs, and leaving the screen stops it: each
/// would pop the top of the stack, which after the first is no longer this screen.
class Reconnecting : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::Reconnecting;
    static constexpr float m_MinimumUIOpenTime = 2.0f;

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
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    /// Seconds still to wait before a connection that returned now would close the screen.
    static float RemainingDelay(float shownFor);

private:
    bool IsChatConnected() const;
    void OnChatConnectionStatusChanged(bool isConnected);
    Task<> PopAfter(float delay);
    void PopSelf();

    IReconnectingUI* m_ReconnectingUI = nullptr;
    float m_UIOpenedAtTime = 0;
    bool m_TabSavedState = false;
    bool m_BackButtonEnabled = true;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    Task<> m_PopRoutine;
};

} // namespace Corvanta::VLW::Hub
