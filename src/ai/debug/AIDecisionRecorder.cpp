/*
 * Turns the reasoning steps gathered for one seat into a single log entry, headed by the move in a
 * colour that depends on its type. SetPlayerId has to come first, since the state, seat and turn
 * number of the entry are taken from there. Logging leaves the steps in place, so they appear
 * again in the next entry unless Clear is called in between.
 */
#include "ai/debug/AIDecisionRecorder.h"

#include "core/Log.h"
#include "rules/commands/Commands.h"

namespace Corvanta {
namespace {

std::string_view ColourOf(const GameCommand* command) {
    static const std::map<std::type_index, std::string_view> kCommandColorMap = {
        {typeid(DrawDestinationTicketsCommand), "yellow"},
        {typeid(ChooseDestinationTicketsCommand), "yellow"},
        {typeid(ClaimRouteCommand), "aqua"},
        {typeid(DrawTrainCardFromPileCommand), "green"},
        {typeid(DrawTrainCardFromDeckCommand), "orange"},
    };
    // Dereferencing gives the command's dynamic type, which must match exactly: a class derived
    // from a listed one comes out white, as does null.
    const auto entry = command ? kCommandColorMap.find(typeid(*command)) : kCommandColorMap.end();
    return entry == kCommandColorMap.end() ? "white" : entry->second;
}

} // namespace

void AIDecisionRecorder::SetPlayerId(const GameState& state, PlayerIdType seat) {
    m_GameState = &state;
    m_currentPlayerId = seat;
    m_turnCount = state.Player(seat).PlayerTurnCount;
}

void AIDecisionRecorder::LogDecisions(PlayerIdType seat, const GameCommand* command) {
    const LobbyUserData* user =
        m_GameState ? m_GameState->LobbyData->GetPlayerData(m_currentPlayerId) : nullptr;
    if (!user)
        throw std::logic_error("No seat is being recorded");
    ++m_TurnCounts.try_emplace(seat, -1).first->second;

    std::string text = fmt::format("{0} turn {1} summary: <color={2}>{3}</color>\n", m_currentPlayerId,
                                   m_turnCount, ColourOf(command), command ? command->ToString() : "");
    for (int number = 1; const auto& decision : m_Decisions)
        text += fmt::format("{0}. {1}\n", number++, decision);
    Log::Info(fmt::format("[AI {0} ({1})] - {2}", user->DisplayName, user->AIPlayerType, text));
}

} // namespace Corvanta
