#pragma once

#include "hub/core/events/HubEvent.h"
#include "hub/core/values/Profiles.h"

#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// The popup in which the player picks friends for a new chat: one opens that friend's chat, more make a
/// group.
class INewChatPopup {
public:
    virtual ~INewChatPopup() = default;

    virtual Event<>& OnCreateButtonPressed() = 0;
    /// Adding to a group: the picking is done.
    virtual Event<>& OnDoneButtonPressed() = 0;
    /// The friend's account and whether they are picked now.
    virtual Event<const std::string&, bool>& OnPlayerToggled() = 0;
    virtual void SetIsCreatingChat(bool isCreatingChat) = 0;
    virtual void ShowPopup(bool isShow) = 0;
    virtual void SetTitleText(const std::string& titleTerm, const std::string& bodyTerm) = 0;
    virtual void AddFriendPanel(const PublicProfileSummaryData& profile, bool isSelected) = 0;
    virtual void SetAvatar(const std::string& avatarId, const Sprite& texture) = 0;
    virtual std::vector<std::string> GetSelectedFriends() const = 0;
};

} // namespace Corvanta::VLW::Hub
