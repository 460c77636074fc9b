#pragma once

#include "core/async/Task.h"
#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Profiles.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// The popup in which the player picks friends for a new chat: one opens that friend's chat, more make a
/// group. Adding to a group it marks the members already in it and offers only "done".
class INewChatPopup {
public:
    virtual ~INewChatPopup() = default;

    /// The create-chat and the create-group buttons alike.
    virtual Event<>& OnCreateButtonPressed() = 0;
    /// Adding to a group: the picking is done.
    virtual Event<>& OnDoneButtonPressed() = 0;
    /// The row's request id, which names no one, and whether the row is picked now.
    virtual Event<const std::string&, bool>& OnPlayerToggled() = 0;
    virtual void SetIsCreatingChat(bool isCreatingChat) = 0;
    /// Hiding empties it and ends the creating mode, so every opening starts from no rows.
    virtual void ShowPopup(bool isShow) = 0;
    virtual void SetTitleText(const std::string& titleTerm, const std::string& bodyTerm) = 0;
    virtual Task<> AddFriendPanel(PublicProfileSummaryData profile, bool isInGroup) = 0;
    virtual void SetAvatar(const std::string& avatarId, const Sprite& texture) = 0;
    /// The picked rows' accounts in the order they were added; members already in the group count.
    virtual std::vector<std::string> GetSelectedFriends() const = 0;
};

} // namespace Corvanta::VLW::Hub
