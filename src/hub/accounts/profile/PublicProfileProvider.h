#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/values/Profiles.h"

namespace Corvanta::VLW::Hub {

using PublicProfiles = OrderedMap<std::string, PublicProfileSummaryData>;

class IPublicProfileProvider {
public:
    virtual ~IPublicProfileProvider() = default;

    virtual void ClearCache() = 0;
    /// By account id. Ids that the service does not know are missing.
    virtual Task<PublicProfiles> GetPublicProfilesAsync(std::vector<std::string> vellowayIds, bool force) = 0;
    /// None, with a warning, for an id that nobody knows.
    virtual Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string vellowayId,
                                                                                bool force) = 0;
};

/// What other players show of themselves, kept for the life of the hub once seen. A request that the
/// cache cannot answer whole asks the service for every id in one call.
class PublicProfileProvider : public IPublicProfileProvider, public TaskOwner {
public:
    void ClearCache() override { m_Cache.clear(); }
    Task<PublicProfiles> GetPublicProfilesAsync(std::vector<std::string> vellowayIds, bool force) override;
    Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string vellowayId,
                                                                        bool force) override;

private:
    // The main thread alone writes it: requests in flight resume there, one at a time.
    PublicProfiles m_Cache;
};

} // namespace Corvanta::VLW::Hub
