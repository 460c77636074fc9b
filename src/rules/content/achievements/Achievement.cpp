/*
 * Converts an achievement row to the service's record, turning the console ids from text to
 * numbers.
 */
#include "rules/content/achievements/Achievement.h"

#include "core/data/Strings.h"

#include <stdexcept>

namespace Corvanta {
namespace {

int ParseConsoleId(const std::string& text) {
    // An empty id becomes -1, the record's own default. The test asks whether there is a number,
    // not whether it is nonzero, so -1 and 0 pass.
    if (const auto id = text.empty() ? -1 : Strings::TryParseInt(text))
        return *id;
    throw std::invalid_argument("An achievement's console id is not a number: " + text);
}

} // namespace

VLW::Achievements::Achievement Achievement::ToAchievement() const {
    return {.Id = ID,
            .DisplayName = DisplayName,
            .Description = Description,
            .StatId = Stat,
            .MaxValue = MaxValue,
            .MilestoneStep = MilestoneStep,
            .Platforms = Platforms,
            .PS4ID = ParseConsoleId(PlaystationId),
            .XboxID = ParseConsoleId(XboxId)};
}

int Achievement::GetTrophyId() const {
    return ParseConsoleId(PlaystationId);
}

} // namespace Corvanta
