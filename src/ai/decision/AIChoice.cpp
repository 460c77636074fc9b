/*
 * Turns the move that a utility function proposed into the command that carries it out, for the
 * seat in the context. The state is read only for what the proposal leaves open, such as the top
 * card of the deck or which track of a double route is meant. A ticket choice can come to nothing,
 * so the result has to be checked for null.
 */
#include "ai/decision/AIChoice.h"

#include "ai/LegalMoves.h"
#include "rules/commands/Commands.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta {

std::shared_ptr<GameCommand> AIDrawChoice::ToCommand(const AIContext& context) const {
    const int handSize = Count(context.Player().TrainCards);
    if (TablePileIdx == kDeck)
        return std::make_shared<DrawTrainCardFromDeckCommand>(
            context.PlayerId, context.GameState->TrainCardDeck.PeekTopCard(), handSize);
    // Piles count from 0 in the choice but from 1 in the command, so index 4 becomes pile 5.
    return std::make_shared<DrawTrainCardFromPileCommand>(context.PlayerId, TablePileIdx + 1, handSize);
}

std::shared_ptr<GameCommand> AIClaimRouteChoice::ToCommand(const AIContext& context) const {
    return LegalMoves::MakeClaim(*context.GameState, ConvertClaimToRoute(*context.GameState), CardsUsed);
}

Route AIClaimRouteChoice::ConvertClaimToRoute(const GameState& state) const {
    const RouteRawData& row = state.RouteRow(RouteName);
    const Route first{RouteName, RouteTrackType::Track1}, second{RouteName, RouteTrackType::Track2};
    if (RouteColour != row.TrackColour1 && RouteColour != row.TrackColour2)
        throw std::invalid_argument(fmt::format("The route {0} has no {1} track", RouteName, RouteColour));
    // A coloured track is found by its colour alone; if both tracks share it, the first is
    // returned.
    if (RouteColour != TrainColourType::Grey)
        return RouteColour == row.TrackColour1 ? first : second;

    const bool costsDiffer =
        row.TrackType == SpecialTrackType::MountainRoute && row.ExtraTrainCost1 != row.ExtraTrainCost2;
    // Where only one track of a double route may be used, the second is still preferred if a
    // mountain route asks a different number of extra trains for each.
    const bool prefersSecond =
        row.HasSecondTrack() && (!state.IsRuleEnabled(ExtraGameRuleType::NoDoubleRoutes) || costsDiffer);
    // The second track may cost more carriages than are left, while the first can still be had.
    return prefersSecond &&
                   RouteStateUtilities::IsRouteClaimableByPlayer(state, second, state.CurrentPlayer())
               ? second
               : first;
}

std::shared_ptr<GameCommand> AIDrawDestinationCardsChoice::ToCommand(const AIContext& context) const {
    return std::make_shared<DrawDestinationTicketsCommand>(context.PlayerId);
}

std::shared_ptr<GameCommand> AIChooseDestinationCardChoice::ToCommand(const AIContext& context) const {
    if (GameEvent == AIChoiceType::ChooseDestinationCards)
        return std::make_shared<ChooseDestinationTicketsCommand>(context.PlayerId, DestIds);
    // Opening tickets are chosen once for each seat, so a repeated or empty choice gives no
    // command.
    if (DestIds.empty() || context.GameState->IsInitialTicketsChosen.GetData(context.PlayerId))
        return nullptr;
    return std::make_shared<ChooseInitialDestinationTicketsCommand>(context.PlayerId, DestIds);
}

std::shared_ptr<GameCommand> AIBuildStationChoice::ToCommand(const AIContext& context) const {
    return std::make_shared<BuildStationCommand>(context.PlayerId, CityId, CardsUsed);
}

std::shared_ptr<GameCommand> AIPlaceSouvenir::ToCommand(const AIContext& context) const {
    return std::make_shared<PlaceSouvenirCommand>(context.PlayerId, CityId, SouvenirType);
}

} // namespace Corvanta
