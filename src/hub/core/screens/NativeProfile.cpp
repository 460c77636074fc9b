/*
 * Shows another account's platform profile page, either from an id, whose public profile is
 * fetched first, or from a profile already at hand; the first form ends in the second.
 */
#include "hub/core/screens/NativeProfile.h"

#include "core/data/Strings.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"

namespace Corvanta::VLW::Hub::NativeProfile {
namespace {

bool IsOtherAccountOnConsole(const HubManager& hubManager, const std::string& id) {
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform() || Strings::IsBlank(id))
        return false;
    const IHubProfileManager* profiles = hubManager.HubProfileManager();
    // With no profile manager there is no own id to compare, so the account counts as another's.
    return !profiles || profiles->VellowayId() != id;
}

} // namespace

// The id and callback are taken by value to last across the `co_await`; `hubManager` is a
// reference and must outlive the task.
Task<> Show(HubManager& hubManager, std::string friendId, std::function<void(bool)> onResult) {
    if (!IsOtherAccountOnConsole(hubManager, friendId))
        co_return;
    const HubManager::Profile profile = co_await hubManager.GetPublicProfileAsync(friendId);
    // When no profile comes back, `onResult` is never called, so callers cannot wait on it.
    if (profile)
        Show(hubManager, *profile, std::move(onResult));
}

void Show(const HubManager& hubManager, const PublicProfileSummaryData& profile,
          std::function<void(bool)> onResult) {
    Platforms::Platform* platform = Platforms::Platform::Get();
    if (!platform || !IsOtherAccountOnConsole(hubManager, profile.VellowayId))
        return;
    platform->DisplayPlatformUserProfile(
        PublicProfileSummaryDataExtensions::ToUserPlatformIdentifier(profile), [onResult](bool isShown) {
            if (onResult)
                onResult(isShown);
        });
}

} // namespace Corvanta::VLW::Hub::NativeProfile
