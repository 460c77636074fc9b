#pragma once

#include "core/async/Task.h"
#include "ui/platforms/IProfanityFilter.h"

#include <string>

namespace Corvanta::Lumora::Infrastructure {

/// Where a text is to be shown, for the platform's filter. The numbers are those of the platform's own.
enum class ProfanityFilteringContext { Unknown = 0, GameContent = 1, Chat = 2, Name = 3 };

/// Any value without a platform counterpart gives `Unknown`, with a warning.
EFilterTextContext ToPlatformContext(ProfanityFilteringContext context);

/// Whether a text that a person typed may be shown to others.
class IProfanityFilter {
public:
    virtual ~IProfanityFilter() = default;

    virtual Task<bool> IsBadWordAsync(std::string word, ProfanityFilteringContext context) = 0;
    /// The text as the platform would show it: with its bad words masked, on the platforms that mask.
    virtual Task<std::string> FilterWordAsync(std::string word, ProfanityFilteringContext context) = 0;
};

/// Our list of bad words first, then the platform's filter: a text is bad when the platform changes it.
class BadWordProfanityFilter : public IProfanityFilter, public TaskOwner {
public:
    Task<bool> IsBadWordAsync(std::string word, ProfanityFilteringContext context) override;
    Task<std::string> FilterWordAsync(std::string word, ProfanityFilteringContext context) override;
};

/// Lets everything through, and says so.
class NullProfanityFilter : public IProfanityFilter {
public:
    Task<bool> IsBadWordAsync(std::string word, ProfanityFilteringContext context) override;
    Task<std::string> FilterWordAsync(std::string word, ProfanityFilteringContext context) override;
};

} // namespace Corvanta::Lumora::Infrastructure
