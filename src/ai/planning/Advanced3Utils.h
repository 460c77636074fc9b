#pragma once

#include "ai/decision/AIContext.h"

/// The planner. A *tour* is the cities at the ends of the seat's open tickets, in the order that needs the
/// fewest routes. *Needed* counts are what the tour takes less what is in hand, so a surplus is negative.
namespace Corvanta::Advanced3Utils {

using Tour = std::vector<std::string>;

enum class BestRouteType { eAveragePoints, eCities, eTracks };

// Paths and tracks.

int LowestCarriageCount(const AIContext& context);

/// Early in the game by the fewest routes, late by the fewest carriages.
NodePath GetShortestPath(const AIContext& context, std::string_view nodeA, std::string_view nodeB,
                         const RouteIds& blocked = {});

/// The route ids from each city of the tour to the next.
RouteIds LinksOfTour(const AIContext& context, const Tour& tour, const RouteIds& blocked = {});

/// The free track of which most cards are held, a grey one last. Null if there is none or the seat owns one.
const BoardRoute* GetBestRouteFromDoubleRoute(const AIContext& context, std::string_view routeId,
                                              const ColourCounts& held, PlayerIdType seat);

/// The acting seat's own track, or else the best free one.
const BoardRoute* GetMyRouteFromDoubleRoute(const AIContext& context, std::string_view routeId,
                                            const ColourCounts& held = {});

bool IsAnOpenColouredDoubleRoute(const AIContext& context, std::string_view routeId);
int GetCardsNeeded(const AIContext& context, const BoardRoute& track);
bool HasEnoughCarriagesForPath(const AIContext& context, const NodePath& path);
std::vector<Route> GetUnclaimedRoutesForPath(const AIContext& context, const ColourCounts& held,
                                             const NodePath& path);

// The plan.

TicketRows GetCompletableDestinationTickets(const AIContext& context);
Tour GenerateBestRoute(const AIContext& context);

/// Puts the cities into their best order, the first of equally good ones, and gives its value.
float BuildListOfRoutes(const AIContext& context, Tour& cities, int ticketWorth, BestRouteType type);

/// Points for each carriage, on the best tour of these tickets.
float GetTicketsScore(const AIContext& context, const TicketRows& tickets);
int GetDestinationTicketsPoints(const TicketRows& tickets);

/// Every non-empty subset, in the order of their bit patterns.
std::vector<std::vector<int>> GetCombination(const std::vector<int>& items);

// Cards.

ColourCounts GetNeededCardCounts(AIContext& context, const Tour& tour, const RouteIds& blocked = {},
                                 bool logExplanations = false);
std::vector<TrainColourType> OrderCardsNeededByNumber(const ColourCounts& needed);

/// The route to avoid, if a colour can no longer be collected and there is a way round. May lower `needed`.
RouteIds VerifyRoute(AIContext& context, ColourCounts& needed, const Tour& tour);
std::optional<std::string> GetAlternativeRoute(AIContext& context, TrainColourType colour,
                                               const ColourCounts& available, ColourCounts& needed,
                                               int locomotives, const Tour& tour);

/// The cards that can still be drawn; absent until a reshuffle has shown what the deck holds.
std::optional<ColourCounts> GetAvailableTrains(const AIContext& context);

bool DoWeJustNeedGreys(const AIContext& context, const Tour& tour);

/// The colour with the largest surplus, and that surplus.
std::pair<TrainColourType, int> GetMostAvailableCards(const ColourCounts& needed);

/// The smallest set that is enough, or else the largest.
TrainColourType GetBestColorForGreyTrack(const ColourCounts& held, int length);

/// The longest claimable route that is grey or takes the last carriages; null if there is none.
const RouteRawData* GetBestRouteWithCards(const AIContext& context, const ColourCounts& held);

} // namespace Corvanta::Advanced3Utils
