#pragma once

#include "hub/core/values/Profiles.h"

#include <string>

namespace Corvanta::VLW::Hub {

class GroupInfoUI;
class HubManager;

/// The member rows both group screens put on the group view, each asking for its avatar.
namespace GroupMemberRows {

/// The player's own row, without a button, while the player's profile is held. Returns the player's
/// account, or "" while nobody is signed in, for the caller to leave out of the other rows.
std::string AddOwn(GroupInfoUI& view, HubManager& hubManager);
/// Another member's row, with the minus that takes them out.
void AddMember(GroupInfoUI& view, HubManager& hubManager, const PublicProfileSummaryData& profile,
               bool isAddFriendOn, bool isInteractable);

} // namespace GroupMemberRows
} // namespace Corvanta::VLW::Hub
