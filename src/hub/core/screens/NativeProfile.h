#pragma once

#include "core/async/Task.h"
#include "hub/core/values/Profiles.h"

#include <functional>
#include <string>

namespace Corvanta::VLW::Hub {

class HubManager;

/// Opens the console's own profile page of another account, for the screens and popups that offer it. Only
/// a build that targets a console has one; elsewhere, and for a blank id or the player's own, nothing
/// happens. The platform's answer goes to `onResult`.
namespace NativeProfile {

Task<> Show(HubManager& hubManager, std::string friendId, std::function<void(bool)> onResult);
void Show(const HubManager& hubManager, const PublicProfileSummaryData& profile,
          std::function<void(bool)> onResult);

} // namespace NativeProfile
} // namespace Corvanta::VLW::Hub
