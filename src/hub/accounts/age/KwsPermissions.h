/*
 * Names the permissions a parent can grant and answers questions about a child's grants. All()
 * gathers the names for the account request, and the questions look up the same constants through
 * HasPermission, so what is asked for and what is looked up agree on the text.
 */
#pragma once

#include "hub/core/values/Profiles.h"

/// What a parent can allow.
namespace Corvanta::VLW::KWS::KwsPermissions {

inline constexpr const char* AccountCreation = "Lumora.AccountCreation";
inline constexpr const char* TextChat = "Lumora.TextChat";
// The text differs from the constant's name; the text is what is sent and looked up.
inline constexpr const char* TextFiltering = "Lumora.ProfanityFilter";
inline constexpr const char* AudioChat = "Lumora.AudioChat";
inline constexpr const char* VideoChat = "Lumora.VideoChat";
inline constexpr const char* FriendInvites = "Lumora.Friends";
inline constexpr const char* CustomUsername = "Lumora.CustomUsername";

// A permission added above has to be added here too, or the account request will not ask for it.
inline std::vector<std::string> All() {
    return {AccountCreation, TextChat, TextFiltering, AudioChat, VideoChat, FriendInvites, CustomUsername};
}

} // namespace Corvanta::VLW::KWS::KwsPermissions

namespace Corvanta::VLW::KWS::ChildPermissionsExtensions {

inline bool CanCreateAccount(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::AccountCreation);
}
inline bool CanTextChat(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::TextChat);
}
inline bool TextFilteringEnabled(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::TextFiltering);
}
inline bool CanAudioChat(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::AudioChat);
}
inline bool CanVideoChat(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::VideoChat);
}
// Public lobbies have no permission of their own: the one for friends decides.
inline bool CanAcceptFriendInvitesViaPublicLobbies(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::FriendInvites);
}
inline bool CanUseCustomUsername(const ChildPermissions& child) {
    return child.HasPermission(KwsPermissions::CustomUsername);
}
/// A child whose parent has not allowed a name of its own keeps the one it was given; the server refuses
/// any other.
inline bool MustKeepGivenName(const HubPlayerProfile* profile) {
    // No profile, or one without child permissions, gives false, so such a player may choose a
    // name.
    return profile && profile->ChildPermissions && !CanUseCustomUsername(*profile->ChildPermissions);
}

} // namespace Corvanta::VLW::KWS::ChildPermissionsExtensions
