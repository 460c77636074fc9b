#pragma once

#include "hub/core/ui/UILayer.h"
#include "hub/core/values/VellowayHubGame.h"

#include <optional>
#include <string>

/// How each game that embeds the hub presents it. A game without a value gets the default, with a warning.
namespace Corvanta::VLW::Hub::VellowayHubGameExtensions {

UILayer WelcomeScreenParent(VellowayHubGame game);
bool HasHelpButtonOnWelcomeScreen(VellowayHubGame game);
bool HasBackButtonOnWelcomeScreen(VellowayHubGame game);
bool IsWelcomeFlowMandatory(VellowayHubGame game);
bool IsChatroomFullscreen(VellowayHubGame game);
bool IsLoginFullscreen(VellowayHubGame game);
bool IsGroupInfoUIFullscreen(VellowayHubGame game);
bool IsFriendInfoFullscreen(VellowayHubGame game);
bool IsLumoraKeptOpenAfterLogin(VellowayHubGame game);
/// Never on consoles.
bool ShouldShowMainMenuBackButtonDuringAccountCreationFlow(VellowayHubGame game);
int MaxMultiplayerPlayers(VellowayHubGame game);
bool SkipInviteFriendsForFirstTimeUsers(VellowayHubGame game);
bool IsUsingAccountSettingsScreen(VellowayHubGame game);
bool IsUsingCloudSave(VellowayHubGame game);

/// From the maker's app table; none for a game it lacks.
std::optional<std::string> GetWebStoreURL(VellowayHubGame game);
std::string GetDisplayName(VellowayHubGame game);
std::string GetPlayerGameInvitationLocalisationTerm(VellowayHubGame game);

} // namespace Corvanta::VLW::Hub::VellowayHubGameExtensions
