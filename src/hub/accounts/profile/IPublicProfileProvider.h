/*
 * Declares how callers await profile summaries, singly or by a list of account ids, and drop what
 * the cache holds.
 */
#pragma once

#include "core/async/Task.h"
#include "core/data/OrderedMap.h"
#include "hub/core/values/Profiles.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvanta::VLW::Hub {

/// Other accounts' public profiles, cached. Without `force`, cached profiles are served first.
class IPublicProfileProvider {
public:
    virtual ~IPublicProfileProvider() = default;

    // The result is optional, so a caller must check that it holds a summary before reading it.
    virtual Task<std::optional<PublicProfileSummaryData>> GetPublicProfileAsync(std::string vellowayId,
                                                                                bool force) = 0;
    virtual Task<OrderedMap<std::string, PublicProfileSummaryData>>
    GetPublicProfilesAsync(std::vector<std::string> vellowayIds, bool force) = 0;
    virtual void ClearCache() = 0;
};

} // namespace Corvanta::VLW::Hub
