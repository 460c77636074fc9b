/*
 * Holds the signed-in player's profile and tells listeners whenever it is set or cleared. A login
 * passes through FinishLogin, which repairs an unusable name on the server, stores the profile,
 * registers the push token, reports success and then tries a code typed before sign-in. Later
 * updates go to the server first and are stored only once accepted, except for SetLocalProfile,
 * which stores without a request. A separate check carries the platform's block list over to the
 * player's friends. Other managers may be missing, so most are tested before use.
 */
#include "hub/accounts/profile/HubProfileManager.h"

#include "core/Log.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/accounts/login/ILoginProviderManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/cloud/LumoraCloudTokenProvider.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "hub/core/platform/ProfanityFilter.h"
#include "hub/core/push/IPushNotificationManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/ui/LumoraPopupArgs.h"
#include "hub/social/friends/HubFriendsManager.h"
#include "hub/social/friends/PublicProfileSummaryDataExtensions.h"

#include <fmt/format.h>

namespace Corvanta::VLW::Hub {

using Lumora::Infrastructure::ProfanityFilteringContext;
using UserPlatformIdentifier = Platform::UserPlatformIdentifier;

namespace {

constexpr const char* kNotRegistering =
    "HubProfileManager: Not registering push notification token to profile due to reason: ";

} // namespace

HubProfileManager::HubProfileManager(HubManager& hubManager,
                                     IPushNotificationManager* pushNotificationManager,
                                     ILumoraCloudTokenProvider& lumoraCloudTokenProvider)
    : m_HubManager(hubManager),
      m_PushNotificationManager(pushNotificationManager),
      m_LumoraCloudTokenProvider(lumoraCloudTokenProvider) {
    // The push manager is optional. The handler added here is the one Dispose removes, which keeps
    // a token change from reaching a destroyed object.
    if (m_PushNotificationManager)
        m_PushNotificationManager->OnPushNotificationTokenChanged.Add(
            this, &HubProfileManager::OnPushNotificationTokenChanged);
}

HubProfileManager::~HubProfileManager() {
    // Dispose may have been called by the owner already; the flag keeps the destructor from doing
    // it again.
    if (!m_IsDisposed)
        Dispose();
}

void HubProfileManager::Dispose() {
    Log::Info("HubProfileManager: Dispose: Setting profile to null");
    // Reset directly and not through SetProfile, so listeners get no update with a null profile
    // during teardown.
    m_PlayerProfile.reset();
    m_OnProfileUpdated.Dispose();
    // At the end of a run the push notifications may have gone first.
    if (IPushNotificationManager* push = m_PushNotificationManager.Get())
        push->OnPushNotificationTokenChanged.Remove(this, &HubProfileManager::OnPushNotificationTokenChanged);
    m_IsDisposed = true;
}

void HubProfileManager::SetProfile(std::optional<HubPlayerProfile> profile) {
    m_PlayerProfile = std::move(profile);
    // The profile is stored first, so a listener that asks the manager sees the same profile it is
    // handed. After a clear, listeners receive null.
    m_OnProfileUpdated.Invoke(PlayerProfile());
}

bool HubProfileManager::HasValidProfileDownloaded() const {
    // Takes both: a token without a profile, or a profile left without a token, does not count.
    return !m_LumoraCloudTokenProvider.Token().empty() && m_PlayerProfile.has_value();
}

bool HubProfileManager::IsAccountLoggedInAndVerified() const {
    const ILoginProviderManager* logins = m_HubManager.LoginProviderManager();
    // HasValidProfileDownloaded also guards the switch below, which dereferences the profile. An
    // email login counts only once its address is verified, an unknown provider never does, and
    // the others count as soon as they are logged in.
    if (!logins || !logins->IsLoggedIn() || !HasValidProfileDownloaded())
        return false;
    switch (logins->CurrentLoginProviderOption()) {
    case LoginProviderOption::Unknown: return false;
    case LoginProviderOption::Email: return m_PlayerProfile->IsEmailVerified;
    default: return true;
    }
}

void HubProfileManager::OnLoginComplete(HubPlayerProfile profile, Action onComplete, ErrorCallback onError) {
    // The task is not awaited; the caller learns the outcome through the two callbacks.
    FinishLogin(std::move(profile), std::move(onComplete), std::move(onError));
}

Task<> HubProfileManager::FinishLogin(HubPlayerProfile profile, Action onComplete, ErrorCallback onError) {
    Log::Info("HubProfileManager: OnLoginComplete");
    const std::string name = profile.PublicProfile ? profile.PublicProfile->DisplayName : "";
    Lumora::Infrastructure::IProfanityFilter* filter = m_HubManager.ProfanityFilter();
    // The await is reached only when there is a filter; without one, just the empty name is
    // replaced.
    const bool isBadWord = filter && co_await filter->IsBadWordAsync(name, ProfanityFilteringContext::Name);
    if (isBadWord || name.empty()) {
        auto* names = m_HubManager.NameGenerator();
        // The replacement is sent to the server before anything is stored here, so a login does
        // not finish with a name that the server lacks. Without a generator the name sent is
        // empty.
        profile.SetPublicDisplayName(names ? names->GenerateNameForCurrentGame() : "");
        bool isUpdated = false;
        try {
            co_await HubAPIManager::UpdatePlayerProfileAsync(profile, false);
            isUpdated = true;
        } catch (const OperationCancelledException&) {
            // A cancellation is passed on and calls neither callback; any other failure leaves
            // isUpdated false and ends in onError.
            throw;
        } catch (...) {
        }
        if (!isUpdated) {
            // The coroutine ends before SetProfile, so no profile is held from this login and
            // onComplete is not called.
            Invoke(onError, HubError{HubErrorType::ProfileNotFound, ""});
            Log::Warning(
                "HubProfileManager: OnLoginComplete: Failed to update profile, not fully logging in");
            co_return;
        }
    }
    Log::Info("HubProfileManager: OnLoginComplete: Setting profile");
    // Comes before the token's registration, which reads and writes the held profile. It is given
    // a copy, because OnPlayerLoggedIn still needs this one.
    SetProfile(profile);
    RegisterPushNotificationTokenToProfile(
        m_PushNotificationManager ? m_PushNotificationManager->PushNotificationToken() : std::nullopt);
    Invoke(onComplete);
    m_HubManager.OnPlayerLoggedIn(profile);
    // Not awaited: the login is already complete, whatever becomes of the code.
    TryConnectRemoteCode();
}

Task<> HubProfileManager::UpdateProfile(HubPlayerProfile profile, bool initialUpdate) {
    // If this throws, SetProfile is not reached: the held profile stays as it was and no update is
    // raised. ChangeName's save depends on that.
    co_await HubAPIManager::UpdatePlayerProfileAsync(profile, initialUpdate);
    Log::Info("HubProfileManager: UpdateProfile: Setting profile");
    SetProfile(std::move(profile));
}

void HubProfileManager::SetLocalProfile(HubPlayerProfile profile) {
    // Makes no request, so the server's profile may differ from the one held afterwards.
    // CreateProfile uses it when the server refuses an update.
    Log::Info("HubProfileManager: SetLocalProfile: Setting profile");
    SetProfile(std::move(profile));
}

void HubProfileManager::ClearPlayerProfile() {
    Log::Info("HubProfileManager: ClearPlayerProfile: Setting profile to null");
    // Unlike Dispose, this tells the listeners, who are called with null.
    SetProfile(std::nullopt);
}

// The token is a credential of the device: the refusal says why, never what it is.
void HubProfileManager::RegisterPushNotificationTokenToProfile(std::optional<std::string> token) {
    // The first reason that applies is logged, and null means go ahead. The order matters: the
    // profile is tested before its fields are read, and the token before it is compared. With "A"
    // on the profile, a token "A" stops here and a token "B" is sent.
    const char* reason = !m_PlayerProfile ? "Profile is null"
                         : !m_PlayerProfile->PushNotificationsOptIn
                             ? "Not opted in / don't have permission to "
                               "send push notifications"
                         : !KWS::KWSExtensions::IsNewsOffered() ? "A minor's device registers for no pushes"
                         : !token                               ? "Push notification token is null"
                         : *token == m_PlayerProfile->PushNotificationToken
                             ? "Push notification token is already registered to the profile"
                             : nullptr;
    if (reason) {
        Log::Info(std::string(kNotRegistering) + reason);
        return;
    }
    // Written before it is sent, so that a failed request does not send the same token again.
    m_PlayerProfile->PushNotificationToken = *token;
    // Not awaited. The write above goes straight to the held profile, so listeners are not told of
    // a new token.
    SendPushNotificationToken(*token);
}

Task<> HubProfileManager::SendPushNotificationToken(std::string token) {
    co_await HubAPIManager::RegisterPushNotificationTokenAsync(std::move(token));
}

// A code typed before the sign-in is tried once; a refusal is offered again through the popup.
Task<> HubProfileManager::TryConnectRemoteCode() {
    HubViewManager* view = m_HubManager.ViewManager();
    if (!view || view->PreLoginRemoteLoginCode.empty())
        co_return;
    // Taken and cleared in one step before the wait, so that a second login cannot send the same
    // code again.
    const std::string code = std::exchange(view->PreLoginRemoteLoginCode, "");
    bool isAttached = false;
    try {
        // An answer that says the code was not attached and a hub error both leave isAttached
        // false, and so both lead to the popup.
        isAttached = (co_await HubAPIManager::PlayerEntersRemoteLoginCodeAsync({.RemoteLoginCode = code}))
                         .AttachedVellowayIdSuccessfully;
    } catch (const HubErrorException&) {
    }
    if (!isAttached)
        OfferRemoteCodeAgain();
}

void HubProfileManager::OfferRemoteCodeAgain() {
    HubViewManager* view = m_HubManager.ViewManager();
    if (!view)
        return;
    LumoraPopupArgs args("RemoteLoginCodeExpiredPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/RemoteLoginCodeExpired/Title";
    args.BodyTerm = "Lumora/RemoteLoginCodeExpired/Body";
    args.CancelButtonTerm = "Lumora/Button/Cancel";
    args.ConfirmButtonTerm = "Lumora/Button/ConnectWithCode";
    args.OnConfirmButtonPressed = WhileAlive(this, [this] {
        // Looked up again at the press, as the view manager may have gone while the popup was
        // open.
        if (HubViewManager* current = m_HubManager.ViewManager())
            current->PushState(HubViewStateType::EnterRemoteLoginCode);
    });
    view->LumoraPopup().Open(args);
}

// Translates the platform's answer, which carries only platform ids, back into friends' account
// ids. The order of the result follows blockedUsers.
std::vector<std::string> HubProfileManager::FindBlockedFriends(
    const std::vector<std::pair<std::string, UserPlatformIdentifier>>& usersToCheck,
    const Users& blockedUsers) {
    // An id of 0 matches nothing; otherwise two users who both have 0 for a platform would be
    // taken for the same person. So 42 and 42 match, while 0 and 0 do not.
    const auto same = [](uint64_t a, uint64_t b) { return a != 0 && b != 0 && a == b; };
    // The platform id that matched, then the friend's account id.
    const struct {
        // A pointer to member lets one comparison serve each platform; supporting another takes
        // one more row with its field and its log text.
        uint64_t UserPlatformIdentifier::* Id;
        const char* Found;
    } kIds[] = {{&UserPlatformIdentifier::sonyPs4Id,
                 "HubProfileManager: CheckPlatformBlockListAsync: Found blocked native user with native PS4 "
                 "id [{0}] who are also Lumora friends [{1}]"},
                {&UserPlatformIdentifier::xboxSeriesId,
                 "HubProfileManager: CheckPlatformBlockListAsync: Found blocked native user with native Xbox "
                 "id [{0}] who are also Lumora friends [{1}]"},
                {&UserPlatformIdentifier::nintendoSwitchId,
                 "HubProfileManager: CheckPlatformBlockListAsync: Found blocked native user with native "
                 "Nintendo id [{0}] who are also Lumora friends [{1}]"}};
    std::vector<std::string> toBlock;
    for (const UserPlatformIdentifier& blocked : blockedUsers) {
        for (const auto& [friendId, user] : usersToCheck) {
            // The rows are tried in order and the first equal id decides which text is logged.
            const auto match = std::ranges::find_if(
                kIds, [&](const auto& id) { return same(blocked.*(id.Id), user.*(id.Id)); });
            if (match == std::end(kIds))
                continue;
            // The format string comes from the table at run time, so fmt cannot check it while
            // compiling. Each text has to take the platform id first and the friend's id second.
            Log::Info(fmt::format(fmt::runtime(match->Found), blocked.*(match->Id), friendId));
            toBlock.push_back(friendId);
            // Leaves only the loop over friends: a blocked user stands for one friend at most, and
            // the next blocked user starts again from the first friend.
            break;
        }
    }
    return toBlock;
}

Task<> HubProfileManager::CheckPlatformBlockListAsync() {
    Log::Info("HubProfileManager: CheckPlatformBlockListAsync");
    HubFriendsManager& friends = m_HubManager.FriendsManager();
    const auto friendProfiles = co_await friends.GetFriendProfilesAsync();
    if (friendProfiles.empty()) {
        Log::Info("HubProfileManager: CheckPlatformBlockListAsync: No friends. Returning");
        co_return;
    }
    // Used for the log alone; friends in this list are not taken out of the check below.
    const std::vector<std::string> blockedInHub = m_HubManager.GetBlockedUserIds();
    Log::Info(fmt::format("HubProfileManager: CheckPlatformBlockListAsync: [{0}] users blocked in Lumora",
                          blockedInHub.size()));
    for (const std::string& id : blockedInHub)
        Log::Info("HubProfileManager: CheckPlatformBlockListAsync: Blocked via Lumora: [" + id + "]");

    // Keeps each account id beside its platform ids, because the platform is asked with
    // identifiers alone and its answer has to be matched back.
    std::vector<std::pair<std::string, UserPlatformIdentifier>> usersToCheck;
    Users identifiers;
    for (const auto& [id, profile] : friendProfiles) {
        Log::Info("HubProfileManager: CheckPlatformBlockListAsync: Going to check user [" + id + "]");
        usersToCheck.emplace_back(id, PublicProfileSummaryDataExtensions::ToUserPlatformIdentifier(profile));
        identifiers.push_back(usersToCheck.back().second);
    }
    Log::Info(fmt::format("HubProfileManager: CheckPlatformBlockListAsync: "
                          "Checking for native block for [{0}] Lumora users",
                          usersToCheck.size()));
    Users blocked;
    if (Platform* platform = Platform::Get()) {
        // Turns the platform's callback into something to await. The lambda holds its own copy of
        // the promise, and the coroutine goes no further until the callback has delivered a
        // result.
        const Promise<Users> answer;
        platform->CheckUsersForBlock(identifiers,
                                     [answer](Users users) { answer.SetResult(std::move(users)); });
        blocked = co_await answer.GetTask();
    }
    // Also the way out when there is no platform object, since the list then stays empty.
    if (blocked.empty()) {
        Log::Info("HubProfileManager: CheckPlatformBlockListAsync: No Lumora friends have been found on the "
                  "native block list");
        co_return;
    }
    Log::Info(fmt::format("HubProfileManager: CheckPlatformBlockListAsync: Found [{0}] blocked native users "
                          "who are also Lumora friends",
                          blocked.size()));
    // May hold fewer entries than blocked, as a blocked user without a matching non-zero id is
    // left out.
    const std::vector<std::string> toBlock = FindBlockedFriends(usersToCheck, blocked);
    Log::Info(
        fmt::format("HubProfileManager: CheckPlatformBlockListAsync: Blocking [{0}] users", toBlock.size()));
    co_await friends.BlockFriendsAsync(toBlock);
}

} // namespace Corvanta::VLW::Hub
