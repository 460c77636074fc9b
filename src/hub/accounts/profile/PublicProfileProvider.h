#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/accounts/profile/IPublicProfileProvider.h"
#include "hub/core/values/Profiles.h"

namespace Corvanta::VLW::Hub {

using PublicProfiles = OrderedMap<std::string, PublicProfileSummaryData>;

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
