#pragma once

#include "hub/core/values/Profiles.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

class HubManager;
class INewChatPopup;

/// The friend picker as both group screens open it to add people: every friend, by name byte by byte,
/// with those in the group already marked so. The screens fetch the friends' profiles in between, since
/// only they may wait.
namespace AddToGroupPicker {

/// Shows the picker with its title; the friends' accounts to fetch, or none while no friends list is held.
std::optional<std::vector<std::string>> Open(INewChatPopup& picker, const HubManager& hubManager);
void Fill(INewChatPopup& picker, HubManager& hubManager, std::vector<PublicProfileSummaryData> friends,
          const std::vector<std::string>& memberIds);

} // namespace AddToGroupPicker
} // namespace Corvanta::VLW::Hub
