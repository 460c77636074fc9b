#pragma once

#include "ai/debug/AIDecisionRecorder.h"
#include "ai/decision/AIDecisionMaker.h"

namespace Corvanta {

/// The thinking of one game's computer seats. It knows nothing of threads: hand it a state that nobody
/// changes meanwhile.
class ComputerPlayers {
public:
    using Moves = std::vector<std::shared_ptr<const GameCommand>>;

    /// A seed below 1 gives decisions that differ from run to run.
    ComputerPlayers(const DataProvider& dataProvider, int seed)
        : m_AiMetadata(dataProvider), m_AIContext(seed) {}

    /// The moves that are due after an event. Cards are counted only where a person on this device plays.
    Moves HandleUpdateAIRequest(const GameState& state, PlayerIdType localPlayer);

    /// The same after a replay.
    Moves HandleRebuildAIRequest(const GameState& state);

    /// The move of that seat as that personality, or null if it is not the seat's decision. Where the
    /// personality has no move that the rules would accept, any legal one is made.
    std::shared_ptr<const GameCommand> PickAIGameCommand(const GameState& state, PlayerIdType seat,
                                                         std::string_view personality);

    AIContext& Context() { return m_AIContext; }

private:
    /// The cards are counted when the turn order reaches the counting seat, if it is a person's.
    Moves PickForEverySeat(const GameState& state, PlayerIdType countingSeat);
    std::shared_ptr<const GameCommand> Decide(std::string_view personality, const AllowedChoices& allowed);
    void CountCards(const GameState& state);

    AIMetadata m_AiMetadata;
    AIContext m_AIContext;
    AIDecisionMaker m_DecisionMaker;
    AIDecisionRecorder m_DecisionRecorder;
};

} // namespace Corvanta
