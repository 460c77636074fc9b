#pragma once

#include "hub/core/values/Profiles.h"
#include "ui/platforms/Platform.h"

#include <cstdint>
#include <string>

/// The native console ids of another account's public profile, by which the platform shows its profile or
/// finds it on the player's own block list.
namespace Corvanta::VLW::Hub::PublicProfileSummaryDataExtensions {

Platform::UserPlatformIdentifier ToUserPlatformIdentifier(const PublicProfileSummaryData& profile);

/// The first such sign-in's id: decimal for the PlayStation 4 and the Xboxes, hexadecimal for the Switch;
/// 0 when there is none, and with an error logged when it does not read.
uint64_t FromPS4(const PublicProfileSummaryData& profile);
uint64_t FromXbox(const PublicProfileSummaryData& profile);
uint64_t FromSwitch(const PublicProfileSummaryData& profile);

/// Whether any sign-in of the profile has exactly that native id; never for an empty id.
bool ContainsPlatformId(const PublicProfileSummaryData* profile, const std::string& platformId);

} // namespace Corvanta::VLW::Hub::PublicProfileSummaryDataExtensions
