#pragma once

#include "core/async/Task.h"
#include "hub/core/cloud/HubAPIRecords.h"

namespace Corvanta::Lumora::Crypto {
class ILocalDataStore;
}
namespace Corvanta::VLW::Hub {
class IHubProfileManager;
}

namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider {

using CloudSaves = OrderedMap<VellowayHubGame, VLW::Hub::CloudSave>;

/// What a read found: the current game's save in the cloud and on this device, and the other games'.
struct GetCloudSavesResult {
    std::optional<VLW::Hub::CloudSave> OnlineSave, CachedSave;
    std::optional<CloudSaves> AdditionalSaves; ///< None when nobody had a save of any game asked for.
    /// The cloud could not be read, so an absent `OnlineSave` says nothing: a caller must not take it for
    /// an empty account and write over the save it may hold.
    bool OnlineReadFailed = false;
};

class ILumoraCloudSaveProvider {
public:
    virtual ~ILumoraCloudSaveProvider() = default;

    virtual void Init(VLW::Hub::IHubProfileManager& hubProfileManager) = 0;
    /// Reads the current game's save and those of `additionalGames`. The list is taken by value, since the
    /// read waits for the cloud and a caller's list need not live that long, so the current game is added
    /// to this copy alone. Fails only when nobody is signed in.
    virtual Task<GetCloudSavesResult>
    GetCloudSaveForCurrentGameAsync(std::vector<VellowayHubGame> additionalGames, int timeoutInSeconds) = 0;
};

class ILumoraCloudSaveStore {
public:
    virtual ~ILumoraCloudSaveStore() = default;

    /// Kept on this device at once, then sent; a failed send is `SaveSuccessful` false, never a failure.
    virtual Task<VLW::Hub::PlayerSavesCloudSaveResult> SetCloudSaveAsync(Json::Object data) = 0;
};

/// One save a game for each account, in the hub's cloud, with a copy of each account's saves on this
/// device. A read never puts the cloud's save of the current game into that copy: it stays the one this
/// device last wrote, or that the cloud last confirmed.
class LumoraCloudSaveProvider : public ILumoraCloudSaveProvider,
                                public ILumoraCloudSaveStore,
                                public TaskOwner {
public:
    explicit LumoraCloudSaveProvider(Crypto::ILocalDataStore& localDataStore)
        : m_LocalDataStore(localDataStore) {}

    void Init(VLW::Hub::IHubProfileManager& hubProfileManager) override {
        m_HubProfileManager = &hubProfileManager;
    }
    Task<GetCloudSavesResult> GetCloudSaveForCurrentGameAsync(std::vector<VellowayHubGame> additionalGames,
                                                              int timeoutInSeconds) override;
    Task<VLW::Hub::PlayerSavesCloudSaveResult> SetCloudSaveAsync(Json::Object data) override;

    static std::string GenerateLocalDataStoreKey(std::string_view vellowayId);

private:
    /// None when the cloud could not be read.
    Task<std::optional<CloudSaves>> GetOnlineCloudSavesAsync(std::vector<VellowayHubGame> games,
                                                             int timeoutInSeconds);
    CloudSaves GetCachedCloudSavesForGames(const std::vector<VellowayHubGame>& games);
    void SetCachedCloudSave(const VLW::Hub::CloudSave& save);
    void SetCachedCloudSaves(const CloudSaves& saves);
    std::string SignedInAccount() const;
    CloudSaves LoadRecord(const std::string& vellowayId);

    Crypto::ILocalDataStore& m_LocalDataStore;
    VLW::Hub::IHubProfileManager* m_HubProfileManager = nullptr;
};

} // namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider

namespace Corvanta {
using Lumora::Infrastructure::CloudSaveProvider::GetCloudSavesResult;
using Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveProvider;
using Lumora::Infrastructure::CloudSaveProvider::ILumoraCloudSaveStore;
using Lumora::Infrastructure::CloudSaveProvider::LumoraCloudSaveProvider;
} // namespace Corvanta
