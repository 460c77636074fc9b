/*
 * Keeps a cached save record in step with its cloud copy. Reads and writes go to the cache; Save
 * stamps it and stores it on the device. Downloads pass both copies to the resolver, while uploads
 * first fetch the cloud copy to check versions, then raise the local version and send the record.
 * The cache, resolver and transport are shared statics, so Init and SetCloudSaveHandler must
 * precede a transfer; the callbacks look them up anew when they run.
 */
#include "app/libs/storage/cloud/CloudSaveStorage.h"

#include "app/libs/storage/custom/CustomPersistentStorage.h"
#include "core/Event.h"
#include "core/Log.h"
#include "core/time/Clock.h"

namespace Corvanta::VLW::Storage::CloudSave {
namespace {

// Order does not matter: with equal sizes and unique keys, finding each of mine in theirs with the
// same value proves the maps equal. Floats are compared exactly.
template <typename Map>
bool SameEntries(const Map& mine, const Map& theirs) {
    return mine.size() == theirs.size() && std::ranges::all_of(mine, [&](const auto& entry) {
               const auto* other = theirs.Find(entry.first);
               return other && *other == entry.second;
           });
}

} // namespace

bool SyncedSaveData::DataIsEqual(const SyncedSaveData& other) const {
    return SameEntries(Ints, other.Ints) && SameEntries(Floats, other.Floats) &&
           SameEntries(Strings, other.Strings);
}

OptionalSave CloudSaveResolver::Resolve(const SyncedSaveData& local, const SyncedSaveData& cloud) {
    OptionalSave kept = _Resolve(local, cloud);
    if (!kept) {
        m_LocalSave = local;
        m_CloudSave = cloud;
        m_NeedsResolve = true;
    }
    return kept;
}

// Equal versions may upload: with the cloud at 5, a local 5 goes up as 6, while a local 4 is
// refused.
bool CloudSaveResolver::CanUpload(const SyncedSaveData& local, const OptionalSave& cloud) {
    return !cloud || local.Version >= cloud->Version;
}

void CloudSaveStorage::Init(std::shared_ptr<Cache> cacheStorage,
                            std::shared_ptr<CloudSave::CloudSaveResolver> resolver) {
    // cacheStorage must not be null, as it is used at once; the resolver is checked when it is
    // first needed.
    s_CloudSaveCache = std::move(cacheStorage);
    s_CloudSaveCache->Initialize();
    s_CloudSaveResolver = std::move(resolver);
}

void CloudSaveStorage::SetCloudSaveHandler(std::shared_ptr<CloudSaveHandler> handler) {
    s_CloudSaveHandler = std::move(handler);
}

CloudSaveStorage::Cache& CloudSaveStorage::CloudSaveCache() {
    if (!s_CloudSaveCache)
        throw std::logic_error("The cloud save was used before it was initialised");
    return *s_CloudSaveCache;
}

CloudSave::CloudSaveResolver& CloudSaveStorage::CloudSaveResolver() {
    if (!s_CloudSaveResolver)
        throw std::logic_error("The cloud save was used before it was initialised");
    return *s_CloudSaveResolver;
}

CloudSaveHandler& CloudSaveStorage::Handler() {
    if (!s_CloudSaveHandler)
        throw std::logic_error("The cloud save has no transport");
    return *s_CloudSaveHandler;
}

float CloudSaveStorage::GetFloat(std::string_view key, float fallback) {
    return CloudSaveCache().ReadFloat(key, fallback);
}
int CloudSaveStorage::GetInt(std::string_view key, int fallback) {
    return CloudSaveCache().ReadInt(key, fallback);
}
std::string CloudSaveStorage::GetString(std::string_view key, std::string_view fallback) {
    return CloudSaveCache().ReadString(key, fallback);
}
void CloudSaveStorage::SetFloat(std::string_view key, float value) {
    CloudSaveCache().WriteFloat(key, value);
}
void CloudSaveStorage::SetInt(std::string_view key, int value) {
    CloudSaveCache().WriteInt(key, value);
}
void CloudSaveStorage::SetString(std::string_view key, std::string value) {
    CloudSaveCache().WriteString(key, std::move(value));
}

void CloudSaveStorage::Save() {
    // The record is copied out, stamped and put back, so its version stays as it was.
    SyncedSaveData record = CloudSaveCache().GetSaveData();
    record.Timestamp = Clock::UtcNow();
    CloudSaveCache().SetSaveData(std::move(record));
    CloudSaveCache().WriteToStorage();
}

void CloudSaveStorage::DownloadCloudSave(std::function<void()> onNeedsResolve) {
    if (!Handler().IsAvailable()) {
        Log::Error("[CloudSaveStorage] DownloadCloudSave: not logged in?");
        return;
    }
    Handler().Download([onNeedsResolve](OptionalSave cloud) {
        if (!cloud)
            return;
        // The cache is read when the download answers, so changes made while waiting take part in
        // the comparison.
        OptionalSave kept = CloudSaveResolver().Resolve(CloudSaveCache().GetSaveData(), *cloud);
        if (!kept) {
            Log::Error("[CloudSaveStorage] Couldn't resolve local vs cloud automatically");
            Invoke(onNeedsResolve);
            return;
        }
        // Even a kept local copy takes the cloud's number: local 3 against cloud 5 becomes 5,
        // which lets the next upload pass as 6.
        kept->Version = cloud->Version;
        CloudSaveCache().SetSaveData(std::move(*kept));
    });
}

// With no cloud copy there is no number to take: the choice starts again from the first.
void CloudSaveStorage::ManualResolve(SyncedSaveData toKeep) {
    // Downloads just for the current version number; the cloud's contents are dropped in favour of
    // toKeep.
    Handler().Download([toKeep = std::move(toKeep)](OptionalSave cloud) mutable {
        toKeep.Version = cloud ? cloud->Version : 0;
        CloudSaveCache().SetSaveData(std::move(toKeep));
        // Upload fetches the cloud copy once more, so under the default rule a version raised by
        // another device in between still causes a refusal.
        Upload();
    });
}

void CloudSaveStorage::Upload() {
    if (!Handler().IsAvailable()) {
        Log::Warning("[CloudSaveStorage] Commit: CloudSaveHandler nut available - not saving to cloud");
        return;
    }
    SaveCloudData([](bool isSaved) {
        if (!isSaved)
            Log::Error("[CloudSaveStorage] Cloud save failed!");
    });
}

void CloudSaveStorage::SaveCloudData(std::function<void(bool)> onComplete) {
    if (!Handler().IsAvailable()) {
        Log::Warning("[CloudSaveStorage] _SaveCloudData: CloudSaveHandler not available - aborting");
        return;
    }
    Handler().Download([onComplete](OptionalSave cloud) {
        SyncedSaveData local = CloudSaveCache().GetSaveData();
        if (!CloudSaveResolver().CanUpload(local, cloud)) {
            Log::Error(fmt::format("[CloudSaveStorage] CloudSaveResolver.CanUpload returned false! Local was "
                                   "{0} and cloud was {1}",
                                   local.Version, cloud ? cloud->Version : 0));
            Invoke(onComplete, false);
            return;
        }
        // Raised before sending, so the record that goes to the cloud and the cached one carry the
        // same number.
        ++local.Version;
        CloudSaveCache().SetSaveData(local);
        Handler().Upload(local, [onComplete](bool isUploaded) {
            if (!isUploaded) {
                // The cache is read again instead of restoring local, since its entries may have
                // changed during the upload; just the version is taken back.
                SyncedSaveData back = CloudSaveCache().GetSaveData();
                --back.Version;
                CloudSaveCache().SetSaveData(std::move(back));
            }
            Invoke(onComplete, isUploaded);
        });
    });
}

} // namespace Corvanta::VLW::Storage::CloudSave
