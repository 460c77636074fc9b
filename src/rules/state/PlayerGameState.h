#pragma once

#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"
#include "rules/Vocabulary.h"
#include "rules/state/CardList.h"
#include "rules/state/IdList.h"

namespace Corvanta {

class DataProvider;
struct RouteRawData;

/// What belongs to one seat. Lists keep the order in which their items came.
struct PlayerGameState {
    // Tickets, by id.
    IdList DestinationCardIds;
    IdList DrawnDestinationCardIds;     ///< Awaiting the player's choice.
    IdList ChosenDestinationCardIds;    ///< Kept by the last choice during play.
    IdList DiscardedDestinationCardIds; ///< Returned by the last choice.
    IdList CompletedDestinationCardIds;

    CardList TrainCards;
    std::vector<Route> ClaimedRoutes;
    std::vector<std::string> ClaimedStations;
    int Score = 0;

    std::vector<std::string> DestinationsWithMandala;
    /// The route ids of each mandala that the last update found, by ticket.
    OrderedMap<std::string, std::vector<std::string>> LastTurnMandalaTicketsWithRoute;
    int PreviousMandalaCount = 0;

    int RemainingCarriageTokens = 0;
    int LastTurnCarriagesDiscarded = 0;
    SouvenirType Souvenirs = SouvenirType::None;

    bool TurnStartForced = false;
    int ForcedMovesInRow = 0;
    int ReserveTime = 0; ///< In seconds.
    DateTime TurnStartTime;
    int PlayerTurnCount = 0;

    /// Keeps the mandalas, the timers and the counters.
    void Reset();

    IdList GetIncompleteDestinationCardIds() const;
    int GetMandalaCount() const;

    /// From `Rainbow` to `Black`, zeros included.
    OrderedMap<TrainColourType, int> GetTrainCardCounts() const;
    int GetTrainCardCountByColour(TrainColourType colour, bool isRainbowAllowed) const;
    TrainColourType GetLargestTrainCardSet(bool isRainbowAllowed) const;

    // A payment from the hand, preferring the colour or the locomotives. On failure `cards` holds what was
    // found.
    bool GetCardsForRouteColour(TrainColourType colour, const RouteRawData& route, CardList& cards) const;
    bool GetCardsForRouteColourUsingRainbow(TrainColourType colour, const RouteRawData& route,
                                            CardList& cards) const;

    bool HasSouvenir(SouvenirType kinds) const { return (Souvenirs & kinds) == kinds; }
    void GiveSouvenir(SouvenirType kind) { Souvenirs |= kind; }
    int GetSouvenirCount() const { return CountKinds(Souvenirs); }

    void SetTotalReserveTime(int seconds) { ReserveTime = seconds; }
    void SubtractReserveTime(int seconds);

    std::string ToString(const DataProvider& data) const;
    bool operator==(const PlayerGameState&) const = default;
};

} // namespace Corvanta
