#pragma once

#include "rules/Vocabulary.h"
#include "rules/content/map/RouteData.h"
#include "rules/state/CardList.h"

namespace Corvanta {

class DataProvider;
class GameState;
struct BoardRoute;
struct PlayerGameState;

BOOST_DEFINE_ENUM_CLASS(RouteClaimFailureType, Success, AlreadyClaimed, InsufficientTokens,
                        AlreadyOwnOneOfPair, InsufficientTrainCards, InsufficientLocosForFerry, WrongColour,
                        RainbowNotAllowed)

/// Whether cards can pay for a track on which several stand in for a missing one.
struct SubstitutionRouteResult {
    RouteClaimFailureType ClaimResult = RouteClaimFailureType::Success;
    TrainColourType BaseColour = TrainColourType::Uninitialised;

    // Filled only when a card list was asked for.
    int BaseCardsUsed = 0;
    int LocomotivesUsed = 0;
    int SubstitutionCardsRequired = 0;
    CardList BestCardsForClaim;

    static SubstitutionRouteResult FromResult(RouteClaimFailureType result) { return {result}; }
};

/// Questions about tracks. A selected card is the colour the player has picked, or `Uninitialised`.
namespace RouteStateUtilities {

// One track.
bool IsValidRouteId(const GameState& state, std::string_view routeId);
bool IsValidRoute(const GameState& state, const Route& route);
bool IsRouteClaimed(const GameState& state, const Route& route);
bool IsRouteClaimed(const GameState& state, const BoardRoute& edge);
bool IsRouteClaimedByPlayer(const GameState& state, const Route& route, PlayerIdType seat);
PlayerIdType GetRouteOwnerId(const GameState& state, const Route& route);
PlayerIdType GetRouteOwnerId(const GameState& state, const BoardRoute& edge);
int GetRouteScore(const GameState& state, std::string_view routeId);

// Its other names.
Route ConvertBoardRouteToRoute(const BoardRoute& edge);
const RouteRawData& ConvertEdgeToRouteRaw(const GameState& state, std::string_view edgeId);

/// Reads a name such as "Track_CityA_CityB_Red", with "_B" for the second of two grey tracks.
bool ConvertColliderIdToRoute(const DataProvider& data, std::string_view colliderId, Route& route);

// Who may claim it. The first asks about anyone; the others look at a player's carriages and whole hand.
bool IsRouteClaimable(const GameState& state, const Route& route);
/// The same for a track of the route table's row, found without its name.
bool IsTrackClaimable(const GameState& state, size_t rowIndex, RouteTrackType track);
bool HasEnoughTokensForMountainRoute(const PlayerGameState& player, const Route& route,
                                     const RouteRawData& row);
RouteClaimFailureType GetRouteClaimFailureReason(const GameState& state, const Route& route,
                                                 PlayerIdType seat, TrainColourType selectedCard);
bool IsRouteClaimableByPlayer(const GameState& state, const Route& route, PlayerIdType seat);
/// How many cards of the claim's colour the hand lacks for the track, at least one: those that the
/// locomotives cover where the track takes them, and on the card-combining tracks those that traded
/// cards cover. A grey track is paid in the selected colour, or in the largest set when none is.
int GetMissingCardCount(const RouteRawData& row, TrainColourType trackColour, const CardList& hand,
                        TrainColourType selectedCard);
/// Whether the seat holds a track of the route's double route, by either of its rows.
bool OwnsOtherTrackOfPair(const GameState& state, const Route& route, PlayerIdType seat);
/// The same as `GetRouteClaimFailureReason`, for a track of the route table, found without its name.
RouteClaimFailureType GetTrackClaimFailureReason(const GameState& state, const RouteData::Track& track,
                                                 PlayerIdType seat, TrainColourType selectedCard);

// Lists of tracks, in the order of the route table.
std::vector<Route> GetAllRoutes(const GameState& state);
std::vector<Route> GetAllUnclaimedRoutes(const GameState& state, PlayerIdType seat);
std::vector<Route> GetAllClaimableRoutes(const GameState& state, PlayerIdType seat);
/// The tracks of `GetAllClaimableRoutes`, in its order, into a list that the caller keeps from one move
/// to the next, so that nothing is copied or allocated once it has grown.
void GetAllClaimableTracks(const GameState& state, PlayerIdType seat,
                           std::vector<const RouteData::Track*>& tracks);
/// Whether the seat's hand pays for any of those tracks as a claim's own check of its cards takes it. The
/// wider check of `GetAllClaimableRoutes` lets a hand of too few cards claim a coloured ferry, and counts a
/// locomotive twice on a grey one.
bool IsAnyRoutePayable(const GameState& state, PlayerIdType seat);
std::vector<Route> GetAllClaimableRoutesForPlayerAndCard(const GameState& state, PlayerIdType seat,
                                                         TrainColourType card);

// Checking a payment. On the card-combining tracks the cards may also be a whole hand.
bool IsValidCardsForRoute(const GameState& state, const Route& route, const CardList& cards);
/// The same for a payment that a command holds; the check reads a list that the thread keeps.
bool IsValidCardsForRoute(const GameState& state, const Route& route, const CardsPaid& cards);
SubstitutionRouteResult IsValidCardsForSub4Route(const Route& route, const RouteRawData& row,
                                                 const CardList& cards, TrainColourType selectedCard,
                                                 bool buildCardList);
SubstitutionRouteResult IsValidCardsForFerrySub3Route(const Route& route, const RouteRawData& row,
                                                      const CardList& cards, TrainColourType selectedCard,
                                                      bool buildCardList);
TrainColourType GetBaseColourForSubstitutionClaim(TrainColourType trackColour, const CardList& cards,
                                                  TrainColourType selectedCard);

/// Whichever of the two checks above suits the track.
SubstitutionRouteResult IsValidCardsForSubstitutionRoute(const Route& route, const RouteRawData& row,
                                                         const CardList& cards, TrainColourType selectedCard,
                                                         bool buildCardList);

// Proposing a payment from the hand. On failure `cards` may hold part of one.
bool GetBestCardsForRouteClaim(const GameState& state, const Route& route, TrainColourType selectedCard,
                               PlayerIdType seat, CardList& cards);

/// In whichever colour spends the fewest locomotives, and without substitutes.
bool GetBestCardsForRainbowRouteClaim(const GameState& state, const Route& route, PlayerIdType seat,
                                      CardList& cards);

/// For a grey track: as many locomotives as possible.
bool GetBestCardsForRainbowRouteClaimUsingRainbows(const GameState& state, const Route& route,
                                                   PlayerIdType seat, CardList& cards);

} // namespace RouteStateUtilities
} // namespace Corvanta
