/*
 * Settles under which id, with what proof and under which name this device plays. Id and
 * authorization prefer the hub account and otherwise use the companion pair, which
 * EnsureCompanionIdentity loads or makes on first need; both methods call it before they read the
 * members. Display names go their own way: the hub profile's name first, then one kept in
 * PersistentStorage, then a generated one. The hub's state is asked anew on each call, so the
 * answers change as the player signs in or out.
 */
#include "app/player/PlayerNetworkIdManager.h"

#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Bytes.h"
#include "core/data/Guid.h"

namespace Corvanta {
namespace {

constexpr std::string_view kCompanionIdKey = "COMPANION_APP_ID", kCompanionSecretKey = "COMPANION_APP_SECRET";
// Counted before encoding: written as hex, the 32 random bytes are stored and sent as 64
// characters.
constexpr size_t kSecretBytes = 32;

std::string DisplayNameKey() {
    return "PlayerNetworkDisplayName_" + WhoAmI::m_Id();
}

} // namespace

PlayerNetworkIdManager::PlayerNetworkIdManager(INameGenerator& nameGenerator, HubManager& hubManager,
                                               StorageManager& storageManager,
                                               ILumoraCloudTokenProvider& hubToken)
    : m_NameGenerator(nameGenerator),
      m_HubManager(hubManager),
      m_StorageManager(storageManager),
      m_HubToken(hubToken) {}

// The order of the tests decides. A local mode gets the constant id even when signed in, without
// asking the hub. Signed out, CompanionApp mode yields the companion id and any other non-local
// mode yields nullopt, so callers must be ready for having no id.
std::optional<std::string> PlayerNetworkIdManager::GetForGameMode(GameModeType mode) {
    if (LobbyData::IsLocalGameMode(mode))
        return "LOCAL_PLAYER";
    const auto profile = TryGetLumoraProfile();
    if (profile && !profile->VellowayId.empty() && !ScriptingDefineChecker::IsCompanionApp())
        return profile->VellowayId;
    if (mode != GameModeType::CompanionApp)
        return std::nullopt;
    EnsureCompanionIdentity();
    return m_CompanionAppUserId;
}

std::string PlayerNetworkIdManager::GetAuthorization() {
    // The same test as `GetForGameMode`: whoever plays under the account's id proves it with its token. It is
    // asked on every request, so it reads the account without the lookup's log lines.
    if (m_HubManager.IsHubLoggedIn() && m_HubManager.IsHubReady() &&
        !ScriptingDefineChecker::IsCompanionApp())
        if (const auto profile = m_HubManager.GetPublicProfile(); profile && !profile->VellowayId.empty())
            if (std::string token = m_HubToken.Token(); !token.empty())
                return "Bearer " + token;
    // Also reached while signed in, if the profile has no id yet or the token is empty. The result
    // has the form of HTTP Basic, where the first colon ends the user name, so the id must not
    // contain one.
    EnsureCompanionIdentity();
    return "Basic " + Bytes::ToBase64(m_CompanionAppUserId + ":" + m_CompanionAppSecret);
}

// A refusal may arrive after the token has been replaced. If "Bearer A" is refused while Token()
// already gives B, the texts differ and the hub stays signed in.
void PlayerNetworkIdManager::OnAuthorizationRefused(const std::string& authorization) {
    const std::string token = m_HubToken.Token();
    if (!token.empty() && authorization == "Bearer " + token)
        m_HubManager.OnTokenRefused();
}

void PlayerNetworkIdManager::EnsureCompanionIdentity() {
    // A filled id means that the pair is settled for this run. The force flag is therefore looked
    // at once, and not on every request, which would change the id in the middle of a game.
    if (!m_CompanionAppUserId.empty())
        return;
    m_CompanionAppUserId = m_StorageManager.GetString(kCompanionIdKey);
    m_CompanionAppSecret = m_StorageManager.GetString(kCompanionSecretKey);

    // An id that has lost its secret can no longer be proved, so the two are only ever made together.
    const bool forceNew = m_StorageManager.GetBool(kForceNewCompanionIdKey, false);
    // With an id stored but its secret empty, both are replaced, and the device goes on as a new
    // player.
    if (!forceNew && !m_CompanionAppUserId.empty() && !m_CompanionAppSecret.empty())
        return;
    m_CompanionAppUserId = "COMPANION_APP_" + Guid::New();
    m_CompanionAppSecret = Bytes::ToHex(Bytes::Random(kSecretBytes));

    // Saved at once, or a phone that is killed would lose its seat.
    m_StorageManager.SetString(kCompanionIdKey, m_CompanionAppUserId);
    m_StorageManager.SetString(kCompanionSecretKey, m_CompanionAppSecret);
    m_StorageManager.Save();
    if (forceNew)
        Log::Warning("Forced regeneration of new Companion App user ID \"" + m_CompanionAppUserId +
                     "\". To disable, use the SetForceNewCompanionAppId debug cmd.");
}

std::string PlayerNetworkIdManager::GetDisplayName() {
    if (const auto profile = TryGetLumoraProfile(); profile && !profile->DisplayName.empty())
        return profile->DisplayName;
    std::string name = PersistentStorage::GetString(DisplayNameKey());
    if (name.empty()) {
        // Kept through SetDisplayName, so that later calls while signed out find this name instead
        // of drawing another.
        name = m_NameGenerator.GenerateName(VellowayHubGame::Corvanta);
        SetDisplayName(name);
    }
    return name;
}

void PlayerNetworkIdManager::SetDisplayName(const std::string& name) {
    if (!m_HubManager.IsHubLoggedIn())
        PersistentStorage::SetString(DisplayNameKey(), name);
}

// Gives nullopt in three cases: signed out, signed in but not ready, and ready without a profile.
// Being signed out is an ordinary state and logged as information; the other two are warnings.
std::optional<PublicProfileSummaryData> PlayerNetworkIdManager::TryGetLumoraProfile() const {
    if (!m_HubManager.IsHubLoggedIn()) {
        Log::Info("PlayerNetworkIdManager: TryGetLumoraProfile: Lumora not logged in");
        return std::nullopt;
    }
    if (!m_HubManager.IsHubReady()) {
        Log::Warning("PlayerNetworkIdManager: TryGetLumoraProfile: Logged into Lumora but Lumora is not "
                     "ready (usually waiting for profile download). Returning null");
        return std::nullopt;
    }
    auto profile = m_HubManager.GetPublicProfile();
    if (!profile)
        Log::Warning("PlayerNetworkIdManager: TryGetLumoraProfile: Logged into Lumora but Lumora profile is "
                     "null. Returning null");
    return profile;
}

} // namespace Corvanta
