#pragma once

#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/Social.h"

#include <string>
#include <vector>

namespace Corvanta {
class ILumoraControllerInputSupport;
}

namespace Corvanta::VLW::Hub {

class FriendInfoUI;
class ReportPopup;
using Lumora::Cloud::Shared::Domain::Values::ReportReasons;

/// One friend, to remove, block or report. Callers push the screen, then `SetupFriendInfoScreen` on it.
/// Removing and blocking ask first; a failed request shows the error screen, after which the screen fills
/// itself again from the server. Reports are taken only in builds that target a console.
class FriendInfo : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::FriendInfo;

    void Construct(ILumoraControllerInputSupport* controllerInputSupport) {
        m_LumoraControllerInputSupport = controllerInputSupport;
    }

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;
    void RegisterDirectControllerActions() override;
    void UnregisterDirectControllerActions() override;

    Task<> SetupFriendInfoScreen(std::string friendId);

    FriendInfoUI* View() const { return m_FriendInfoUI; }
    ReportPopup* Report() const { return m_ReportPopupUI; }

private:
    void Subscribe(bool isSubscribing);
    Task<> OnUnfriendButtonPressed();
    Task<> OnBlockFriendButtonPressed();
    void OnReportButtonPressed();
    Task<> OnReportButtonPressedFromReportPopup(std::string reporter, std::string offender,
                                                std::vector<ReportReasons> reasons);
    Task<> RegisterProfileControllerAction();
    void OnFriendOnlineStatusUpdated(const std::string& friendVellowayId, const FriendOnlineStatus& status);
    Task<> UpdatePlatformIcon(std::string friendId);

    /// What removing and blocking share: which popup asks, and which request follows a yes.
    struct Confirmation;
    Task<> Confirm(Confirmation confirmation);
    Task<> RunRequest(Task<> request);
    void ShowErrorAndRefill();
    void UnregisterProfileAction();

    // The views' events carry references or nothing; the handlers above take copies.
    void Back() { OnBackButtonPressed(); }
    void Unfriend() { OnUnfriendButtonPressed(); }
    void Block() { OnBlockFriendButtonPressed(); }
    void ReportFromPopup(const std::string& reporter, const std::string& offender,
                         const std::vector<ReportReasons>& reasons) {
        OnReportButtonPressedFromReportPopup(reporter, offender, reasons);
    }

    FriendInfoUI* m_FriendInfoUI = nullptr;
    ReportPopup* m_ReportPopupUI = nullptr;
    ILumoraControllerInputSupport* m_LumoraControllerInputSupport = nullptr;
    std::string m_FriendId;
    bool m_IsProfileActionRegistered = false;
};

} // namespace Corvanta::VLW::Hub
