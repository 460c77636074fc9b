#pragma once

#include "core/data/Enum.h"
#include "core/data/OrderedMap.h"
#include "rules/content/store/Metadata.h"

#include <cstdint>

namespace Corvanta {

enum class GameViewStateType : uint8_t;

/// A kind of move, named after the view state that shows it.
BOOST_DEFINE_ENUM_CLASS(GamePhase, ShowDrawTrainCardFromPile, ShowDrawTrainCardFromDeck,
                        ShowChooseDestinationTickets, ShowDrawDestinationTickets, ShowClaimRoute,
                        ShowClaimTunnelRoute, ShowBuildStation)

struct DisguisedAIThinkingTimesRawData : Metadata {
    Corvanta::GamePhase GamePhase{};
    float MinTimeSecs = 0, MaxTimeSecs = 0;
};
BOOST_DESCRIBE_STRUCT(DisguisedAIThinkingTimesRawData, (Metadata), (GamePhase, MinTimeSecs, MaxTimeSecs))

/// How long a computer player that poses as a person pauses before a move.
class DisguisedAIThinkingTimes {
public:
    void ProcessData(Rows<DisguisedAIThinkingTimesRawData> disguisedAIThinkingTimesRawData) {
        m_DisguisedAIThinkingTimesRawData = std::move(disguisedAIThinkingTimesRawData);
    }

    /// The least and the most seconds for each kind of move.
    OrderedMap<GameViewStateType, std::pair<float, float>> GetThinkingTimes() const;

private:
    Rows<DisguisedAIThinkingTimesRawData> m_DisguisedAIThinkingTimesRawData;
};

} // namespace Corvanta
