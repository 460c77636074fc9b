/*
 * Turns the table of pauses into a map by view state, built anew on each call.
 */
#include "rules/content/players/DisguisedAIThinkingTimes.h"

#include "rules/state/GameViewStateType.h"

namespace Corvanta {

OrderedMap<GameViewStateType, std::pair<float, float>> DisguisedAIThinkingTimes::GetThinkingTimes() const {
    OrderedMap<GameViewStateType, std::pair<float, float>> times;
    for (const auto& row : m_DisguisedAIThinkingTimesRawData) {
        // The two enums are matched by name, not by number. A phase without a view state of the
        // same name makes `value()` throw.
        const auto viewState = TryParseEnum<GameViewStateType>(ToString(row->GamePhase)).value();
        times[viewState] = {row->MinTimeSecs, row->MaxTimeSecs};
    }
    return times;
}

} // namespace Corvanta
