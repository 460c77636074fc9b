/*
 * The screen of unanswered friend requests is split here into an interface for callers and the
 * Lumora view behind it. Data comes in through calls that add a row, change its status or clear
 * the list, and the player's presses go out as events, which carry the request id for all but the
 * back button. The view keeps its rows in two containers of panel pointers, one keyed by request
 * id and one by sender, so both have to change together.
 */
#pragma once

#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/ui/LumoraUIBase.h"
#include "hub/core/ui/UIAvatarManager.h"
#include "hub/core/values/Social.h"

#include <map>
#include <string>

namespace Corvanta::UITools {
class BindingManager;
}

namespace Corvanta::VLW::Hub {

class FriendRequestPanel;

/// The list of friend requests still to answer, one row per request.
class IFriendRequestsUI {
public:
    virtual ~IFriendRequestsUI() = default;

    virtual Event<>& OnBackButtonPressed() = 0;
    /// Each with the request's id.
    virtual Event<const std::string&>& OnFriendRequestAcceptButtonPressed() = 0;
    virtual Event<const std::string&>& OnFriendRequestIgnoreButtonPressed() = 0;
    virtual Event<const std::string&>& OnPreviewFriendRequestPopupButtonPressed() = 0;

    // The arguments are taken by value because this is a task: it may still be running after the
    // caller's own strings and profile are gone.
    virtual Task<> AddFriendRequest(std::string requestId, std::string requestMessage,
                                    PublicProfileSummaryData profile) = 0;
    virtual void ClearFriendRequests() = 0;
    virtual bool IsFriendRequestOnUI(const std::string& requestId) const = 0;
    virtual void SetFriendRequestStatus(const std::string& requestId, std::string_view term) = 0;
    virtual void OnFriendOnlineStatusUpdated(const std::string& vellowayId,
                                             const FriendOnlineStatus& status) = 0;
};

/// Its template binds "Panel", "BackButton" and "FriendRequestsContent", under which the rows go, made from
/// "Hub_FriendRequestPanel". Rows are known by request id, and by the sender's account for a platform that
/// changes; hiding the view removes them all.
class FriendRequestsUI : public LumoraUIBase, public IFriendRequestsUI, public IAvatarHolder {
public:
    static constexpr std::string_view kRowTemplate = "Hub_FriendRequestPanel";

    // The getters hand out references to members, so what they return is valid only as long as
    // this view lives.
    Event<>& OnBackButtonPressed() override { return m_OnBackButtonPressed; }
    Event<const std::string&>& OnFriendRequestAcceptButtonPressed() override { return m_OnAccept; }
    Event<const std::string&>& OnFriendRequestIgnoreButtonPressed() override { return m_OnIgnore; }
    Event<const std::string&>& OnPreviewFriendRequestPopupButtonPressed() override { return m_OnPreview; }

    Task<> AddFriendRequest(std::string requestId, std::string requestMessage,
                            PublicProfileSummaryData profile) override;
    void ClearFriendRequests() override;
    // Answers from the row map alone; a request that the hub knows but that has no row here gives
    // false.
    bool IsFriendRequestOnUI(const std::string& requestId) const override {
        return m_PanelCache.contains(requestId);
    }
    void SetFriendRequestStatus(const std::string& requestId, std::string_view term) override;
    Task<> UpdatePlatformIcon(std::string vellowayId);
    void OnFriendOnlineStatusUpdated(const std::string& vellowayId,
                                     const FriendOnlineStatus& status) override;
    void SetAvatar(const std::string& avatarId, const Sprite& avatar) override;
    void ShowUI(bool isShow) override;
    void Dispose() override;

    /// The rows in the order they were added.
    std::vector<FriendRequestPanel*> Rows() const;

protected:
    void OnCreated() override;

private:
    UITools::BindingManager& UI() const;

    Event<> m_OnBackButtonPressed{"IFriendRequestsUI.OnBackButtonPressed"};
    Event<const std::string&> m_OnAccept{"IFriendRequestsUI.OnFriendRequestAcceptButtonPressed"};
    Event<const std::string&> m_OnIgnore{"IFriendRequestsUI.OnFriendRequestIgnoreButtonPressed"};
    Event<const std::string&> m_OnPreview{"IFriendRequestsUI.OnPreviewFriendRequestPopupButtonPressed"};
    UIAvatarManager m_AvatarManager;
    // Plain pointers do not keep a panel alive, so an entry has to go when its row is destroyed.
    std::map<std::string, FriendRequestPanel*> m_PanelCache;
    // A vector of pairs keeps the order of adding and allows several rows from one sender, so a
    // search by sender may meet more than one.
    std::vector<std::pair<std::string, FriendRequestPanel*>> m_RowsBySender;
};

} // namespace Corvanta::VLW::Hub
