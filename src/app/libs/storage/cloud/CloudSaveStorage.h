#pragma once

#include "app/libs/storage/SaveData.h"
#include "core/time/DateTime.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvanta::VLW::Storage {
template <std::derived_from<SaveData> T>
class CustomPersistentStorage;
}

/// One key/value record mirrored between the device and a cloud service. A product supplies the transport
/// and the rule that decides between the two copies; this keeps the versions straight: a copy adopted from
/// the cloud takes the cloud's number, and every upload raises it first, so an accepted upload always
/// carries a number above the copy it replaces, and a device behind the cloud must resolve before it uploads.
namespace Corvanta::VLW::Storage::CloudSave {

struct SyncedSaveData : SaveData {
    DateTime Timestamp; ///< Of the last `CloudSaveStorage::Save`.
    int Version = 0;    ///< Of the last upload this copy is based on.

    /// Compares the three maps alone, not the timestamp or the version.
    bool DataIsEqual(const SyncedSaveData& other) const;
};
BOOST_DESCRIBE_STRUCT(SyncedSaveData, (SaveData), (Timestamp, Version))

using OptionalSave = std::optional<SyncedSaveData>;

/// The transport. Each callback is called once, perhaps long after the call.
class CloudSaveHandler {
public:
    virtual ~CloudSaveHandler() = default;

    virtual bool IsAvailable() = 0;
    /// None when the cloud holds no copy.
    virtual void Download(std::function<void(OptionalSave)> callback) = 0;
    virtual void Upload(const SyncedSaveData& record, std::function<void(bool)> callback) = 0;
};

class CloudSaveResolver {
public:
    virtual ~CloudSaveResolver() = default;

    /// The copy to keep; none when the player must choose, and both copies are then kept here.
    OptionalSave Resolve(const SyncedSaveData& local, const SyncedSaveData& cloud);

    /// By default, when there is no cloud copy or the local one is not behind it.
    virtual bool CanUpload(const SyncedSaveData& local, const OptionalSave& cloud);

    bool NeedsResolve() const { return m_NeedsResolve; }
    const OptionalSave& LocalSave() const { return m_LocalSave; }
    const OptionalSave& CloudSave() const { return m_CloudSave; }

protected:
    virtual OptionalSave _Resolve(const SyncedSaveData& local, const SyncedSaveData& cloud) = 0;

    OptionalSave m_LocalSave, m_CloudSave;
    bool m_NeedsResolve = false;
};

class CloudSaveStorage {
public:
    using Cache = CustomPersistentStorage<SyncedSaveData>;

    /// Loads the local copy.
    static void Init(std::shared_ptr<Cache> cacheStorage,
                     std::shared_ptr<CloudSave::CloudSaveResolver> resolver);
    static void SetCloudSaveHandler(std::shared_ptr<CloudSaveHandler> handler);
    static Cache& CloudSaveCache();
    static CloudSave::CloudSaveResolver& CloudSaveResolver();

    static float GetFloat(std::string_view key, float fallback);
    static int GetInt(std::string_view key, int fallback);
    static std::string GetString(std::string_view key, std::string_view fallback);
    static void SetFloat(std::string_view key, float value);
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);

    /// Stamps the local copy and writes it to the device; uploads nothing.
    static void Save();

    /// Adopts the copy that the resolver keeps, in memory; when it keeps none, `onNeedsResolve` runs.
    static void DownloadCloudSave(std::function<void()> onNeedsResolve = {});
    /// The player's choice, adopted with the cloud's version (0 when the cloud holds none) and uploaded.
    static void ManualResolve(SyncedSaveData toKeep);
    static void Upload();

private:
    static void SaveCloudData(std::function<void(bool)> onComplete);
    static CloudSaveHandler& Handler();

    static inline std::shared_ptr<Cache> s_CloudSaveCache;
    static inline std::shared_ptr<CloudSave::CloudSaveResolver> s_CloudSaveResolver;
    static inline std::shared_ptr<CloudSaveHandler> s_CloudSaveHandler;
};

} // namespace Corvanta::VLW::Storage::CloudSave
