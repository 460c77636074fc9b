/*
 * Stores one user's whole lobby record in the game state. `Execute` writes only after `Validate`
 * has found a record, accepted its seat and made sure that a user already in the lobby keeps the
 * seat they had.
 */
#include "rules/commands/flow/UpdatePlayerStatusCommand.h"

#include "rules/commands/Checks.h"

namespace Corvanta {

bool UpdatePlayerStatusCommand::Validate(GameState& state) const {
    if (!m_LobbyUserData)
        return Checks::Refuse(state, "A status update needs a user record");
    const PlayerIdType seat = m_LobbyUserData->PlayerIdType;
    if (!Checks::RequireSeat(state, seat))
        return false;

    // The seat left behind would have nobody to wait for or to score.
    const LobbyUserData* known = state.LobbyData->GetPlayerData(m_LobbyUserData->UserId);
    // A null `known` means a user new to the lobby, who passes here.
    if (known && known->PlayerIdType != seat)
        return Checks::Refuse(state,
                              fmt::format("The user of {0} cannot move to {1}", known->PlayerIdType, seat));
    return true;
}

void UpdatePlayerStatusCommand::Execute(GameState& state, DateTime) const {
    if (Validate(state))
        state.LobbyData->UserData[m_LobbyUserData->UserId] = *m_LobbyUserData;
}

} // namespace Corvanta
