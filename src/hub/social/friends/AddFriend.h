#pragma once

#include "hub/core/screens/HubViewState.h"
#include "hub/core/values/DomainValues.h"
#include "hub/core/values/Profiles.h"

#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

class AddFriendUI;
using Lumora::Cloud::Shared::Domain::Values::FriendEntry;

/// Adding a friend by friend code: search, then send a request with a message. Only the first player a
/// code finds is shown; whether that code names anybody is the server's to say. The feedback of a sent
/// request stays on the screen until the next search. A child whose parent has not allowed friends is told so
/// in place of the add, which the server would refuse.
class AddFriend : public HubViewState {
public:
    static constexpr HubViewStateType kType = HubViewStateType::AddFriend;

    static constexpr std::string_view FriendRequestSentConfirmationTerm =
        "Lumora/Social/AddFriend/Confirmation";
    static constexpr std::string_view FriendsAtOnceTerm = "Lumora/Social/AddFriend/ConfirmationFriends";
    static constexpr std::string_view FriendRequestAlreadySentTerm =
        "Lumora/Social/AddFriend/ErrorAlreadySent";
    static constexpr std::string_view AlreadyFriendsTerm = "Lumora/Social/AddFriend/ErrorAlreadyFriends";
    static constexpr std::string_view NeedsParentTerm = "Lumora/Social/AddFriend/ErrorNeedsParent";

    HubViewStateType StateType() const override { return kType; }
    void OnAwake() override;
    void OnEnter(bool isResume) override;
    void OnExit() override;
    void OnDestroy() override;
    void OnBackButtonPressed() override;

    /// The add-friend link: the code goes into the search field, and the search runs at once.
    void OnFriendRequestDeepLinkRequested(const std::string& friendCode);

    AddFriendUI* View() const { return m_AddFriendUI; }

private:
    // The view's handlers.
    void OnSearchButtonPressed(std::string friendCode);
    void OnAddFriendButtonPressed(std::string message);
    void CopyFriendCodeToClipboard();
    void ShareFriendCode();
    void OnClearInputButtonPressed();
    void OnFriendNameInputFieldSelected();
    void OnProfileUpdated(const HubPlayerProfile* profile);
    void Back() { OnBackButtonPressed(); }

    void SubscribeToView(bool isSubscribing);
    Task<> Search(std::string friendCode);
    Task<> SendRequest(std::string message);
    void ShowFound(const FriendEntry& entry);
    void ShowFeedbackAbout(std::string_view term, const FriendEntry& entry);
    void ShowError();
    void RequestAvatar(const std::string& avatarId);
    std::string OwnFriendCode() const;

    AddFriendUI* m_AddFriendUI = nullptr;
    std::optional<FriendEntry> m_SearchedFriendProfile;
    std::string m_FriendCode;
};

} // namespace Corvanta::VLW::Hub
