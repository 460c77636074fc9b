#pragma once

#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/Social.h"

#include <memory>
#include <optional>

namespace Corvanta::VLW::Hub {

class FriendRequestsUI;
class PreviewFriendRequestPopup;

/// The friend requests the player still has to answer, to accept, refuse or look at one by one. Entering
/// it marks every received request seen. An answered row keeps its status line until the screen is left;
/// a request whose sender's profile cannot be found gets no row, since there is nobody to show.
class FriendRequests : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::FriendRequests;

    FriendRequests();
    ~FriendRequests() override;

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

    FriendRequestsUI* View() const { return m_FriendRequestsUI; }

private:
    Task<> OnFriendRequestAccepted(std::string requestId);
    Task<> OnFriendRequestIgnored(std::string requestId);
    Task<> AnswerFriendRequest(std::string requestId, bool isAccepted);
    Task<> OnPreviewFriendRequestPopupButtonPressed(std::string requestId);
    void OnFriendRequestClosePopupButtonPressed();
    Task<> OnFriendRequestsUpdate();
    Task<> SetupFriendRequestsUI(std::optional<std::vector<FriendRequest>> requests);
    /// Only the requests not shown yet when `isOnlyNew`.
    Task<> AddRows(std::vector<FriendRequest> requests, bool isOnlyNew);
    /// The request's row, and its sender's picture asked for.
    void AddFriendRequestToUI(const FriendRequest& request, const PublicProfileSummaryData& profile);
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId, const FriendOnlineStatus& status);

    // The views' events carry references; the handlers above take copies.
    void Accept(const std::string& requestId) { OnFriendRequestAccepted(requestId); }
    void Ignore(const std::string& requestId) { OnFriendRequestIgnored(requestId); }
    void Preview(const std::string& requestId) { OnPreviewFriendRequestPopupButtonPressed(requestId); }
    void Back() { OnBackButtonPressed(); }
    void FriendRequestsUpdated() { OnFriendRequestsUpdate(); }

    FriendRequestsUI* m_FriendRequestsUI = nullptr;
    PreviewFriendRequestPopup* m_PreviewFriendRequestPopup = nullptr;
};

} // namespace Corvanta::VLW::Hub
