/*
 * Answers requests for public profiles from a cache or from the service, and stores what the
 * service sends back. The single lookup is a batch of one, so both entry points follow the same
 * cache rule. Ids the service does not return are simply absent from the result.
 */
#include "hub/accounts/profile/PublicProfileProvider.h"

#include "core/data/Lists.h"
#include "hub/core/cloud/HubAPIManager.h"

namespace Corvanta::VLW::Hub {

Task<PublicProfiles> PublicProfileProvider::GetPublicProfilesAsync(std::vector<std::string> vellowayIds,
                                                                   bool force) {
    std::vector<std::string> distinct;
    // Repeats must go before the size test below: the ids a, a, b would count as three while the
    // map can hold only two.
    for (std::string& id : vellowayIds)
        AppendIfAbsent(distinct, std::move(id));
    if (distinct.empty())
        co_return PublicProfiles{};
    if (!force) {
        PublicProfiles cached;
        for (const std::string& id : distinct)
            if (const auto* profile = m_Cache.Find(id))
                cached[profile->VellowayId] = *profile;
        // With a and b wanted and only a cached, the sizes are 1 and 2, so the partial answer is
        // dropped.
        if (cached.size() == distinct.size())
            co_return cached;
    }
    const auto reply = co_await HubAPIManager::PlayerRequestsPublicProfiles({std::move(distinct)});
    // A reply that names one account twice keeps its later copy: the player should not lose the list for it.
    PublicProfiles found;
    for (const PublicProfileSummaryData& profile : reply.PublicProfiles) {
        m_Cache[profile.VellowayId] = profile;
        found[profile.VellowayId] = profile;
    }
    co_return found;
}

Task<std::optional<PublicProfileSummaryData>>
PublicProfileProvider::GetPublicProfileAsync(std::string vellowayId, bool force) {
    // The id is copied into the list because the lookup and the warning below still need it.
    const PublicProfiles found = co_await GetPublicProfilesAsync({vellowayId}, force);
    if (const auto* profile = found.Find(vellowayId))
        co_return *profile;
    Log::Warning("PublicProfileProvider: Could not find profile for VellowayId [" + vellowayId +
                 "] in the cache or on the server. Returning null");
    co_return std::nullopt;
}

} // namespace Corvanta::VLW::Hub
