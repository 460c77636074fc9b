/*
 * Reads and writes the signed-in player's saves, using the hub's cloud and a record for each
 * account in the local data store. A read asks the cloud first and then the record; a write goes
 * to the record first and then to the cloud, so a failed send leaves the save on this device.
 * Cloud errors other than cancellation become part of the result, while a missing account is
 * thrown. Init has to come before either call, because the account is taken from the profile
 * manager.
 */
#include "hub/core/cloudsave/LumoraCloudSaveProvider.h"

#include "core/data/Lists.h"
#include "hub/accounts/profile/IHubProfileManager.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/crypto/LocalDataStore.h"

namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider {

using VLW::Hub::CloudSave;
using VLW::Hub::HubAPIManager;

std::string LumoraCloudSaveProvider::GenerateLocalDataStoreKey(std::string_view vellowayId) {
    return "LumoraCloudSaveData_" + std::string(vellowayId);
}

// A manager not yet set by Init counts as nobody signed in and throws the same error.
std::string LumoraCloudSaveProvider::SignedInAccount() const {
    std::string id = m_HubProfileManager ? m_HubProfileManager->VellowayId() : "";
    if (id.empty())
        throw VLW::Hub::HubErrorException(VLW::Hub::HubError::NotLoggedIntoLumora());
    return id;
}

// A missing or unparsable record reads as an empty one, so callers need no case for a first use.
CloudSaves LumoraCloudSaveProvider::LoadRecord(const std::string& vellowayId) {
    return m_LocalDataStore
        .GetObject<std::optional<CloudSaves>>(GenerateLocalDataStoreKey(vellowayId), std::nullopt)
        .value_or(CloudSaves{});
}

Task<GetCloudSavesResult>
LumoraCloudSaveProvider::GetCloudSaveForCurrentGameAsync(std::vector<VellowayHubGame> additionalGames,
                                                         int timeoutInSeconds) {
    const VellowayHubGame current = VLW::Hub::HubManager::HubGame();
    // Both reads below look up the current game in this list; a caller that already named it does
    // not cause a duplicate.
    AppendIfAbsent(additionalGames, current);
    const std::optional<CloudSaves> online =
        co_await GetOnlineCloudSavesAsync(additionalGames, timeoutInSeconds);
    const CloudSaves cloud = online.value_or(CloudSaves{});
    GetCloudSavesResult result{.OnlineReadFailed = !online};
    if (const CloudSave* save = cloud.Find(current))
        result.OnlineSave = *save;

    // Throws when nobody is signed in. The cloud read swallows its own errors, so a signed-out
    // read fails here.
    const CloudSaves cached = GetCachedCloudSavesForGames(additionalGames);
    if (const CloudSave* save = cached.Find(current))
        result.CachedSave = *save;

    if (!cloud.empty() || !cached.empty()) {
        // One source is taken whole, without merging by game: if the cloud holds game A and the
        // record holds A and B, B is not reported.
        CloudSaves others = !cloud.empty() ? cloud : cached;
        // Must precede the write below, which would otherwise replace this device's copy of the
        // current game.
        others.erase(current);
        if (!cloud.empty())
            SetCachedCloudSaves(others);
        // Present but empty when the current game's save was the sole one found.
        result.AdditionalSaves = std::move(others);
    }
    co_return result;
}

// Whatever went wrong, the cloud counts as holding nothing; the caller learns that it could not be read.
Task<std::optional<CloudSaves>>
LumoraCloudSaveProvider::GetOnlineCloudSavesAsync(std::vector<VellowayHubGame> games, int timeoutInSeconds) {
    std::optional<CloudSaves> saves;
    try {
        saves = (co_await HubAPIManager::PlayerRequestsCloudSavesAsync({std::move(games)}, timeoutInSeconds))
                    .CloudSaves;
    } catch (const OperationCancelledException&) {
        throw; // The owner has gone: nobody is waiting for the answer.
    } catch (...) {
    }
    co_return saves;
}

CloudSaves LumoraCloudSaveProvider::GetCachedCloudSavesForGames(const std::vector<VellowayHubGame>& games) {
    const CloudSaves record = LoadRecord(SignedInAccount());
    CloudSaves found;
    for (const VellowayHubGame game : games)
        if (const CloudSave* save = record.Find(game))
            found[game] = *save;
    return found;
}

Task<VLW::Hub::PlayerSavesCloudSaveResult> LumoraCloudSaveProvider::SetCloudSaveAsync(Json::Object data) {
    // Taken first, so that a signed-out call throws before anything is stored or sent.
    const std::string account = SignedInAccount();
    // Copies the data, since the request below moves it away.
    SetCachedCloudSave(CloudSave{.VellowayId = account,
                                 .SaveTimestamp = Clock::UtcNow(),
                                 .Data = data,
                                 .Game = VLW::Hub::HubManager::HubGame()});
    VLW::Hub::PlayerSavesCloudSaveResult result;
    try {
        result = co_await HubAPIManager::PlayerSavesCloudSaveAsync({std::move(data)});
    } catch (const OperationCancelledException&) {
        throw;
    } catch (...) {
        result = {};
    }
    // The save the cloud returns replaces the one stored above, if it names the same game.
    if (result.CloudSave)
        SetCachedCloudSave(*result.CloudSave);
    co_return result;
}

void LumoraCloudSaveProvider::SetCachedCloudSave(const CloudSave& save) {
    SetCachedCloudSaves(CloudSaves{{save.Game, save}});
}

// Merges into the stored record: {A, B} with new saves {B, C} becomes {A, new B, C}.
void LumoraCloudSaveProvider::SetCachedCloudSaves(const CloudSaves& saves) {
    const std::string account = SignedInAccount();
    CloudSaves record = LoadRecord(account);
    for (const auto& [game, save] : saves)
        record[game] = save;
    m_LocalDataStore.SetObject(GenerateLocalDataStoreKey(account), record);
}

} // namespace Corvanta::Lumora::Infrastructure::CloudSaveProvider
