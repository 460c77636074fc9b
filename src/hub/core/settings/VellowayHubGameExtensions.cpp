#include "hub/core/settings/VellowayHubGameExtensions.h"

#include "core/Log.h"
#include "hub/core/apps/VellowayAppInfo.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"

#include <array>

namespace Corvanta::VLW::Hub::VellowayHubGameExtensions {
namespace {

using enum VellowayHubGame;

/// -1 is no value, which takes the default; the others are a bool's 0 and 1, or a count.
constexpr int kNone = -1;

struct Column {
    std::string_view Name;
    int Default;
    std::array<int, 10> ByGame; ///< Tarnel to Fennix2, with the unused 7 always none.
};

// clang-format off
//                                                                  Ta Vo Or LA P2 Se D2  - Co F2
constexpr Column kHasHelpButton{"HasHelpButtonOnWelcomeScreen", 0,  {0, 0, 1, 1, 0, 0, 0, kNone, 0, 0}};
constexpr Column kHasBackButton{"HasBackButtonOnWelcomeScreen", 1,  {1, 1, 1, 0, 1, 1, 1, kNone, 1, 1}};
constexpr Column kIsWelcomeMandatory{"IsWelcomeFlowMandatory", 1,   {1, 0, 0, 0, 0, 0, 0, kNone, 0, 0}};
constexpr Column kIsChatroomFullscreen{"IsChatroomFullscreen", 0,   {0, 1, 1, 1, 1, kNone, 1, kNone, 1, 1}};
constexpr Column kIsLoginFullscreen{"IsLoginFullscreen", 1,         {1, 0, 0, 0, 0, 0, 0, kNone, 0, kNone}};
constexpr Column kIsGroupInfoFullscreen{"IsGroupInfoUIFullscreen", 0, {0, 1, 1, 1, 1, 1, 1, kNone, 1, kNone}};
constexpr Column kIsFriendInfoFullscreen{"IsFriendInfoFullscreen", 0, {0, 1, 1, 1, 1, 1, 1, kNone, 1, kNone}};
constexpr Column kIsKeptOpen{"IsLumoraKeptOpenAfterLogin", 0,       {0, 1, 1, 1, 1, 1, 1, kNone, 1, 1}};
constexpr Column kShowBackInCreation{"ShouldShowMainMenuBackButtonDuringAccountCreationFlow", 1,
                                                                    {0, 1, 1, 0, 1, 1, 1, kNone, 1, 0}};
constexpr Column kMaxPlayers{"MaxMultiplayerPlayers", 0,            {4, 4, 6, 0, 4, kNone, kNone, kNone, 5, 5}};
constexpr Column kSkipInviteFriends{"SkipFirstTimeUserFlow", 0,     {0, 1, 1, 1, 1, 1, 1, kNone, 1, 1}};
constexpr Column kUsesAccountSettings{"IsUsingAccountSettingsScreen", 0, {0, 0, 0, 1, 0, 0, 0, kNone, 0, 0}};
// clang-format on

std::string DefaultText(const Column& column) {
    if (column.Name == kMaxPlayers.Name)
        return std::to_string(column.Default);
    return column.Default ? "true" : "false";
}

int Lookup(const Column& column, VellowayHubGame game) {
    const int index = static_cast<int>(game);
    const int value = index >= 0 && index < 10 ? column.ByGame[index] : kNone;
    if (value != kNone)
        return value;
    Log::Warning(fmt::format("VellowayHubGame.{0}: No mapping for [{1}] exists. Returning {2}", column.Name,
                             ToString(game), DefaultText(column)));
    return column.Default;
}

} // namespace

UILayer WelcomeScreenParent(VellowayHubGame game) {
    if (game == Pruvik2)
        return UILayer::FullScreenOverlay;
    const int index = static_cast<int>(game);
    if (index < 0 || index >= 10 || index == 7)
        Log::Warning(
            fmt::format("VellowayHubGame.WelcomeScreenParent: No mapping for [{0}] exists. Returning [{1}]",
                        ToString(game), ToString(UILayer::SafeFullScreenOverlay)));
    return UILayer::SafeFullScreenOverlay;
}

bool HasHelpButtonOnWelcomeScreen(VellowayHubGame game) {
    return Lookup(kHasHelpButton, game);
}
bool HasBackButtonOnWelcomeScreen(VellowayHubGame game) {
    return Lookup(kHasBackButton, game);
}
bool IsWelcomeFlowMandatory(VellowayHubGame game) {
    return Lookup(kIsWelcomeMandatory, game);
}
bool IsChatroomFullscreen(VellowayHubGame game) {
    return Lookup(kIsChatroomFullscreen, game);
}
bool IsLoginFullscreen(VellowayHubGame game) {
    return Lookup(kIsLoginFullscreen, game);
}
bool IsGroupInfoUIFullscreen(VellowayHubGame game) {
    return Lookup(kIsGroupInfoFullscreen, game);
}
bool IsFriendInfoFullscreen(VellowayHubGame game) {
    return Lookup(kIsFriendInfoFullscreen, game);
}
bool IsLumoraKeptOpenAfterLogin(VellowayHubGame game) {
    return Lookup(kIsKeptOpen, game);
}
int MaxMultiplayerPlayers(VellowayHubGame game) {
    return Lookup(kMaxPlayers, game);
}
bool SkipInviteFriendsForFirstTimeUsers(VellowayHubGame game) {
    return Lookup(kSkipInviteFriends, game);
}
bool IsUsingAccountSettingsScreen(VellowayHubGame game) {
    return Lookup(kUsesAccountSettings, game);
}
bool IsUsingCloudSave(VellowayHubGame game) {
    return game == Selnor;
}

bool ShouldShowMainMenuBackButtonDuringAccountCreationFlow(VellowayHubGame game) {
    return !LumoraScriptingDefineChecker::IsTargetingConsolePlatform() && Lookup(kShowBackInCreation, game);
}

std::optional<std::string> GetWebStoreURL(VellowayHubGame game) {
    if (const VellowayAppInfo* app = VellowayAppInfo::GetForGame(game))
        return app->GenericWebStoreURL();
    Log::Warning(fmt::format("VellowayHubGame.GetWebStoreURL: No mapping for [{0}] exists. Returning null",
                             ToString(game)));
    return std::nullopt;
}

std::string GetDisplayName(VellowayHubGame game) {
    const VellowayAppInfo* app = VellowayAppInfo::GetForGame(game);
    return app ? app->AppName : "";
}

std::string GetPlayerGameInvitationLocalisationTerm(VellowayHubGame) {
    return "Lumora/Social/Conversation/GameInvitation/PlayerInvitesGeneric";
}

} // namespace Corvanta::VLW::Hub::VellowayHubGameExtensions
