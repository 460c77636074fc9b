/*
 * Finds the time limits for a game speed and a view state by translating the state into the action
 * name that the table's rows use. The unlimited speed is answered before any row is sought, so it
 * needs none in the table.
 */
#include "rules/content/map/TurnTimerData.h"

#include "app/logging/M.h"
#include "core/Log.h"
#include "rules/state/GameViewStateType.h"

#include <stdexcept>

namespace Corvanta {

// Two states share "InitialTickets". A state without a timer logs an error and gives no action.
std::optional<std::string> TurnTimerData::GetActionString(GameViewStateType viewState) {
    switch (viewState) {
    case GameViewStateType::ChooseInitialCards:
    case GameViewStateType::TurnIntro: return "InitialTickets";
    case GameViewStateType::MakeMove: return "StandardTurn";
    case GameViewStateType::ChooseDestinationTickets: return "NewTickets";
    case GameViewStateType::ClaimTunnelRoute: return "PayTunnelTax";
    default: Log::Error(fmt::format("No turn timer set up for {0}", viewState)); return std::nullopt;
    }
}

int TurnTimerData::GetTurnTime(GameSpeed speed, GameViewStateType viewState) const {
    return speed == GameSpeed::Unlimited ? kUnlimited : GetRow(speed, viewState).DefaultTime;
}

int TurnTimerData::GetReserveTurnTime(GameSpeed speed, GameViewStateType viewState) const {
    return speed == GameSpeed::Unlimited ? kUnlimited : GetRow(speed, viewState).PerActionReserveTime;
}

// The total is sought by speed alone, whatever the action, and multiplied by 60: a row with 2
// gives 120. A speed without a row counts as unlimited here, whereas `GetRow` throws.
int TurnTimerData::GetTotalReserveTime(GameSpeed speed) const {
    if (speed == GameSpeed::Unlimited)
        return kUnlimited;
    if (const auto* row = FindRow(m_TurnTimerRawData, &TurnTimersRawData::GameSpeed, speed))
        return row->TotalReserveTime * 60;
    M::LogErrorF("TurnTimerData", "No turn timer data found for game speed: {0}", speed);
    return kUnlimited;
}

// Speed and action must both match, and the first such row wins.
const TurnTimersRawData& TurnTimerData::GetRow(GameSpeed speed, GameViewStateType viewState) const {
    const auto action = GetActionString(viewState);
    for (const auto& row : m_TurnTimerRawData)
        if (row->GameSpeed == speed && row->Action == action)
            return *row;
    throw std::out_of_range(fmt::format("There is no turn timer for {0} at the speed {1}", viewState, speed));
}

} // namespace Corvanta
