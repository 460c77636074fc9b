#pragma once

#include "rules/Route.h"
#include "rules/TrainColourType.h"

#include <string>

namespace Corvanta {

struct RouteRawData;

struct EdgeData {
    std::string Id, NodeA, NodeB;

    std::string ToString() const { return Id + ' ' + NodeA + ' ' + NodeB; }
};

/// One track, as an edge of a route graph.
struct BoardRoute : EdgeData {
    int Weight = 0;    ///< Its length in carriages.
    std::string Owner; ///< A seat's name, such as "Player2"; empty or "Uninitialised" while it is free.
    std::string RouteName;
    RouteTrackType Track = RouteTrackType::Uninitialised;
    TrainColourType Colour = TrainColourType::Uninitialised;

    BoardRoute() = default;
    BoardRoute(std::string id, std::string nodeA, std::string nodeB, int weight, std::string name,
               TrainColourType colour, RouteTrackType track, std::string owner = "");
    BoardRoute(const RouteRawData& row, RouteTrackType track, std::string owner = "");

    bool IsFree() const { return Owner.empty() || Owner == std::string_view("Uninitialised"); }
};

} // namespace Corvanta
