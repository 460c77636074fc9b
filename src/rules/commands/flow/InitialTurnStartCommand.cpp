/*
 * Gathers the ready marks while the turn order is on show, and opens the choice of initial tickets
 * once the last one needed is in. A repeated or late command is logged and dropped before the
 * state is touched.
 */
#include "rules/commands/flow/InitialTurnStartCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {
namespace {

bool CanPlayBegin(const GameState& state) {
    return state.IsEveryoneReadyToPlayOrAI() &&
           (!state.LobbyData->IsCompanionApp() || state.IsCompanionAppHostReadyToPlay());
}

void BeginTicketChoice(GameState& state, DateTime now) {
    state.GamePhase = GamePhaseType::ChoosingInitialDestinationCards;
    state.SetViewStates(GameViewStateType::ChooseInitialCards);
    for (const PlayerIdType seat : state.PlayerTurnOrder) {
        state.Player(seat).TurnStartTime = now;
        // Clears the marks just gathered, so that none carries over into the next phase. The
        // host's mark stays, as the host is not in the turn order.
        state.IsReadyToPlay.SetData(seat, false);
    }
}

} // namespace

std::string InitialTurnStartCommand::ToString() const {
    return fmt::format("{0} {1} {2}", GameCommand::ToString(), m_PlayerId,
                       m_ForcedMove ? "Forced = True" : "");
}

// Honest devices send these, so they are no refusals.
bool InitialTurnStartCommand::IsRepeatedOrLate(const GameState& state) const {
    // The bound keeps values beyond Spectator out of the look-up; they go on to the seat check in
    // Execute.
    if (m_PlayerId <= PlayerIdType::Spectator && state.IsReadyToPlay.GetData(m_PlayerId)) {
        Log::Warning(fmt::format(
            "WARNING - InitialTurnStartCommand received for {0} but player is already Ready", m_PlayerId));
        return true;
    }
    if (state.GamePhase != GamePhaseType::ShowingPlayerOrder) {
        Log::Warning(fmt::format("WARNING - Received InitialTurnStartCommand from {0} during phase {1}",
                                 m_PlayerId, state.GamePhase));
        return true;
    }
    return false;
}

void InitialTurnStartCommand::Execute(GameState& state, DateTime) const {
    // A mismatch is only logged, and the command still counts.
    if (m_GameVersion != kGameVersion)
        Log::Warning(
            fmt::format("Mismatched game versions - local: {0} vs remote: {1}", kGameVersion, m_GameVersion));
    const bool isHost = m_PlayerId == PlayerIdType::Spectator;
    if (IsRepeatedOrLate(state) || (!isHost && !Checks::RequireSeat(state, m_PlayerId)))
        return;

    state.SetViewStates(GameViewStateType::SkipViewUpdate);
    // The host has a ready mark but no player record to write to.
    if (!isHost)
        state.Player(m_PlayerId).TurnStartForced = m_ForcedMove;
    state.IsReadyToPlay.SetData(m_PlayerId, true);
    if (CanPlayBegin(state))
        BeginTicketChoice(state, m_CommandTime);
}

} // namespace Corvanta
