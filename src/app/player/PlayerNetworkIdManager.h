#pragma once

#include "app/player/IAuthorizationProvider.h"
#include "hub/core/HubManager.h"
#include "hub/core/names/RandomNameGenerator.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"

namespace Corvanta {

class StorageManager;

/// The id and the name under which this device plays. Without a hub account that is its companion id,
/// which is made once, together with the secret that proves it.
class PlayerNetworkIdManager : public IPlayerNetworkIdManager, public IAuthorizationProvider {
public:
    /// While this stored flag is set, every run takes a new companion id.
    static constexpr std::string_view kForceNewCompanionIdKey = "COMPANION_APP_ID_FORCE_NEW";

    PlayerNetworkIdManager(INameGenerator& nameGenerator, HubManager& hubManager,
                           StorageManager& storageManager, ILumoraCloudTokenProvider& hubToken);

    using IPlayerNetworkIdManager::GetForGameMode;
    std::optional<std::string> GetForGameMode(GameModeType mode) override;
    /// The hub's token while the player goes by the hub account's id, else the companion id and its secret.
    std::string GetAuthorization() override;
    /// A refused hub token, still this device's, was ended elsewhere: the hub signs out as when it refuses
    /// the token itself. A companion id's refusal changes nothing.
    void OnAuthorizationRefused(const std::string& authorization) override;

    std::string GetDisplayName() override;

    /// Does nothing while signed in: the hub's name holds then.
    void SetDisplayName(const std::string& name) override;

    std::optional<PublicProfileSummaryData> TryGetLumoraProfile() const;

private:
    void EnsureCompanionIdentity();

    INameGenerator& m_NameGenerator;
    HubManager& m_HubManager;
    StorageManager& m_StorageManager;
    ILumoraCloudTokenProvider& m_HubToken;
    std::string m_CompanionAppUserId, m_CompanionAppSecret;
};

} // namespace Corvanta
