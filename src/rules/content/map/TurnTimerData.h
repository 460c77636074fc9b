#pragma once

#include "multiplayer/records/GameSpeed.h"
#include "rules/content/store/Metadata.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Corvanta {

enum class GameViewStateType : uint8_t;

struct TurnTimersRawData : Metadata {
    Corvanta::GameSpeed GameSpeed = Corvanta::GameSpeed::Blitz;
    int TotalReserveTime = 0;     ///< Minutes for the whole game.
    std::string Action;           ///< "InitialTickets", "StandardTurn", "NewTickets" or "PayTunnelTax".
    int DefaultTime = 0;          ///< Seconds for one decision.
    int PerActionReserveTime = 0; ///< The most seconds of reserve that one decision may use.
};
BOOST_DESCRIBE_STRUCT(TurnTimersRawData, (Metadata),
                      (GameSpeed, TotalReserveTime, Action, DefaultTime, PerActionReserveTime))

/// How long a player may take. All results are in seconds.
class TurnTimerData {
public:
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    void ProcessTurnTimerData(Rows<TurnTimersRawData> rows) { m_TurnTimerRawData = std::move(rows); }

    /// Logs an error for a view state that is not timed.
    static std::optional<std::string> GetActionString(GameViewStateType viewState);

    // Both throw if the table lacks the row.
    int GetTurnTime(GameSpeed speed, GameViewStateType viewState) const;
    int GetReserveTurnTime(GameSpeed speed, GameViewStateType viewState) const;

    int GetTotalReserveTime(GameSpeed speed) const;

private:
    const TurnTimersRawData& GetRow(GameSpeed speed, GameViewStateType viewState) const;

    Rows<TurnTimersRawData> m_TurnTimerRawData;
};

} // namespace Corvanta
