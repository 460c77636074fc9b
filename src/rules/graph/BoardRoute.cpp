/*
 * Fills in a track edge, either from separate values or from a row of map data.
 */
#include "rules/graph/BoardRoute.h"

#include "rules/content/map/RouteData.h"

namespace Corvanta {

BoardRoute::BoardRoute(std::string id, std::string nodeA, std::string nodeB, int weight, std::string name,
                       TrainColourType colour, RouteTrackType track, std::string owner)
    : EdgeData{std::move(id), std::move(nodeA), std::move(nodeB)},
      Weight(weight),
      Owner(std::move(owner)),
      RouteName(std::move(name)),
      Track(track),
      Colour(colour) {}

// The row's id also becomes the route name, which keeps its text when the graph sanitises the
// edge's id.
BoardRoute::BoardRoute(const RouteRawData& row, RouteTrackType track, std::string owner)
    : BoardRoute(row.RouteId, row.CityId1, row.CityId2, row.TrackLength, row.RouteId,
                 row.GetTrackColour(track), track, std::move(owner)) {}

} // namespace Corvanta
