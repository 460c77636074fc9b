/*
 * Turns a `GameState` into JSON and back through lists of described members. `ToJson` and
 * `FromJson` hold no field names themselves: the generic `Json` helpers walk the descriptions, so
 * the lists decide what is stored. Whatever they leave out, such as `RNG`, `m_GameHistory` and the
 * claim caches, has to be supplied in another way after reading.
 */
#include "core/data/Json.h"
#include "rules/state/GameState.h"

namespace Corvanta {

// Each description names the type, its bases and its members. A new field must be added to its
// list to be seen by the helpers, and the fields of `RefillRecord` and `GamePosition` reach
// `GameState` through the base lists.
BOOST_DESCRIBE_STRUCT(SouvenirPile, (), (SouvenirType, PileSize))
BOOST_DESCRIBE_STRUCT(PileReplacement, (), (PileNumber, Card))
BOOST_DESCRIBE_STRUCT(PlayerGameState, (),
                      (DestinationCardIds, DrawnDestinationCardIds, ChosenDestinationCardIds,
                       DiscardedDestinationCardIds, CompletedDestinationCardIds, TrainCards, ClaimedRoutes,
                       ClaimedStations, Score, DestinationsWithMandala, LastTurnMandalaTicketsWithRoute,
                       PreviousMandalaCount, RemainingCarriageTokens, LastTurnCarriagesDiscarded, Souvenirs,
                       TurnStartForced, ForcedMovesInRow, ReserveTime, TurnStartTime, PlayerTurnCount))
BOOST_DESCRIBE_STRUCT(RefillRecord, (),
                      (IsReplenishNeeded, NumDiscardsToReplenish, NumDiscardsToReplenishFinalPass,
                       PileReplacementCards, LocoPileDiscards, LocoPileDiscardsColor, ReplenishRedealCards,
                       ReplenishFromDiscardsRedealCards, IsLocoRedealImpossible))
BOOST_DESCRIBE_STRUCT(GamePosition, (RefillRecord),
                      (GamePhase, ShowUpdatesViewState, AfterUpdatesViewState, ErrorDescription, GameMap,
                       AIRNGSeed, PlayerTurnOrder, CurrentPlayerIndex, IsReadyToPlay, IsInitialTicketsChosen,
                       m_PlayerGameStates, ActingPlayerId, TurnStartCount, TrainCardDeck, DestinationCardDeck,
                       FaceUpTrainCards, DiscardedTrainCards, DrawnTrainCard, ReplacementCard,
                       DrawnPileNumber, NumCardsDrawnThisTurn, NumLocoCardsDrawnThisTurn, IsLocoDrawAllowed,
                       PlayedClaimCards, SelectedCard, ClaimedRoute, ClaimedStation, IsTunnelOpen,
                       IsClaimingTunnel, IsAbleToPayTunnelTax, TunnelDrawCards, TunnelDrawCardsFromDeckCount,
                       SouvenirPiles, UnplacedSouvenirPiles, ClaimedSouvenirNode, FinalTurnPlayer, IsGameOver,
                       HasCompanionAppHostReachedVictoryScreen))
BOOST_DESCRIBE_STRUCT(GameState, (GamePosition),
                      (LobbyData, BaseMap, TrainCardTheme, PreReplenishCardCount, LastPlacedSouvenirNode))

Json::Value GameState::ToJson(const Json::Options& options) const {
    return Json::WriteMembers(*this, options);
}

GameState GameState::FromJson(const Json::Value& value, const Json::Options& options) {
    GameState state;
    Json::ReadMembers(value, state, options);
    // The phase has just been read, so this test must follow `ReadMembers`. A state with a phase
    // gets a newly constructed generator, not one that continues from where the stored game's
    // generator stood.
    if (state.GamePhase != GamePhaseType::Uninitialised)
        state.RNG.emplace();
    return state;
}

} // namespace Corvanta
