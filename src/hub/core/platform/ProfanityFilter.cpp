/*
 * Checks text against a list of bad words and the platform's filter, whose callback is turned into
 * a task. The yes-or-no check builds on the filtering one and compares its result with the
 * original. The null filter returns texts unchanged and warns on each call.
 */
#include "hub/core/platform/ProfanityFilter.h"

#include "app/libs/text/BadWordFilter.h"
#include "core/Log.h"
#include "ui/platforms/Platform.h"

#include <fmt/format.h>

namespace Corvanta::Lumora::Infrastructure {

EFilterTextContext ToPlatformContext(ProfanityFilteringContext context) {
    switch (context) {
    case ProfanityFilteringContext::Unknown:
    case ProfanityFilteringContext::GameContent:
    case ProfanityFilteringContext::Chat:
    // The cast relies on both enums using the same numbers, so a new context needs its platform
    // counterpart before it joins these cases.
    case ProfanityFilteringContext::Name: return static_cast<EFilterTextContext>(context);
    }
    Log::Warning(
        fmt::format("ProfanityFilteringContextExtensions: ToPlatformContext: Cannot find mapping for [{0}]",
                    int(context)));
    return EFilterTextContext::Unknown;
}

Task<bool> BadWordProfanityFilter::IsBadWordAsync(std::string word, ProfanityFilteringContext context) {
    // A hit here answers at once, without asking the platform.
    if (BadWordFilter::FindBadWord(word))
        co_return true;
    // Passed as a copy, because the original is still needed for the comparison after the wait.
    co_return co_await FilterWordAsync(word, context) != word;
}

Task<std::string> BadWordProfanityFilter::FilterWordAsync(std::string word,
                                                          ProfanityFilteringContext context) {
    Platform* platform = Platform::Get();
    if (!platform) // A program without a platform filters nothing, as the plain platform does.
        return CompletedTask(std::move(word));
    Promise<std::string> filtered;
    // The callback holds its own copy of the promise, so it can complete the task after this
    // function has returned.
    platform->ProfanityFilterAsync(std::move(word), ToPlatformContext(context), platform->GetUserId(),
                                   [filtered](std::string text) { filtered.SetResult(std::move(text)); });
    return filtered.GetTask();
}

namespace {
constexpr const char* kNoFiltering =
    "NullProfanityFilter: No profanity filtering is happening! Please add one!";
}

Task<bool> NullProfanityFilter::IsBadWordAsync(std::string, ProfanityFilteringContext) {
    Log::Warning(kNoFiltering);
    return CompletedTask(false);
}

Task<std::string> NullProfanityFilter::FilterWordAsync(std::string word, ProfanityFilteringContext) {
    Log::Warning(kNoFiltering);
    return CompletedTask(std::move(word));
}

} // namespace Corvanta::Lumora::Infrastructure
