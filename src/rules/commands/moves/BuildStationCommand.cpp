/*
 * Lets the current player pay cards for a station in a city. `Execute` does nothing more once
 * `Validate` refuses. Otherwise it records the move in the shared state, takes the cards from the
 * hand, and then adds the history event, sets the views and ends the turn.
 */
#include "rules/commands/moves/BuildStationCommand.h"

#include "rules/commands/Checks.h"
#include "rules/queries/CityUtilities.h"

namespace Corvanta {
namespace {

/// The station's cost in cards of one colour, locomotives standing in for any. Fewer cards, or a mixed hand,
/// would buy it cheap on every device that took such a move.
bool IsFullPayment(const GameState& state, PlayerIdType seat, const CardList& cards) {
    const auto isLocomotive = [](TrainColourType card) { return card == TrainColourType::Rainbow; };
    // If the hand is empty or all locomotives, this is the end iterator. It is still not
    // dereferenced below, because `isLocomotive(card)` is tested first. At a cost of 2, one blue
    // and one locomotive pass, as do two locomotives, but one blue and one red fail.
    const auto colour = std::ranges::find_if_not(cards, isLocomotive);
    return Count(cards) == CityUtilities::GetStationClaimCost(state, seat) &&
           std::ranges::all_of(cards,
                               [&](TrainColourType card) { return isLocomotive(card) || card == *colour; });
}

} // namespace

std::string BuildStationCommand::ToString() const {
    return fmt::format("{0}{1} {2} {3}", GameCommand::ToString(), m_BuildingPlayerId, m_CityId,
                       Strings::Join(m_CardsUsed.value_or(CardList()), ","));
}

bool BuildStationCommand::Validate(GameState& state) const {
    const PlayerIdType seat = m_BuildingPlayerId;
    if (!Checks::RequireCurrentPlayer(state, seat,
                                      "{0} is attempting to build a station when it is {1}'s turn"))
        return false;
    if (!CityUtilities::IsValidStationId(state, m_CityId))
        return Checks::Refuse(state, fmt::format("{0} played an invalid stationId: {1}", seat, m_CityId));
    if (!CityUtilities::IsStationClaimable(state, seat, m_CityId))
        return Checks::Refuse(state, fmt::format("Station ({0}) is not claimable by {1}", m_CityId, seat));
    // This must come before the payment checks, which dereference the optional.
    if (!m_CardsUsed)
        return Checks::Refuse(state, fmt::format("{0} named no cards for the station", seat));
    if (!IsFullPayment(state, seat, *m_CardsUsed))
        return Checks::Refuse(state,
                              fmt::format("{0} must pay {1} cards of one colour or locomotives for a station",
                                          seat, CityUtilities::GetStationClaimCost(state, seat)));
    return Checks::RequireOpenTurn(state) && Checks::RequireCardsInHand(state, seat, *m_CardsUsed);
}

void BuildStationCommand::Execute(GameState& state, DateTime eventTime) const {
    if (!Validate(state))
        return;

    // The history event below is given nothing but the state, so the player, cards and city have
    // to be written there before it is built.
    state.ActingPlayerId = m_BuildingPlayerId;
    state.PlayedClaimCards = *m_CardsUsed;
    state.ClaimedStation = m_CityId;
    state.Player(m_BuildingPlayerId).ClaimedStations.push_back(m_CityId);
    state.DiscardFromHand(m_BuildingPlayerId, *m_CardsUsed);
    state.UpdateReserveTimerForCurrentPlayer(eventTime, GameViewStateType::MakeMove);

    state.AddGameHistoryEvent(BuildStationGameHistory(state));
    state.SetViewStates(GameViewStateType::ShowBuildStation, GameViewStateType::TurnIntro);
    // Ending the turn comes last, while the steps above still work on the turn of the player who
    // built.
    state.EndTurn(m_ForcedMove);
}

} // namespace Corvanta
