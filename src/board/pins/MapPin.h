#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

// Saved games hold these as numbers: never renumber them.
enum class MapPinType {
    Uninitialised = -1,
    FivePtdStar,
    Crescent,
    Square,
    Circle,
    Triangle,
    Pentagon,
    SixPtdStar,
    Heptagon,
    EightPtdStar,
    Hexagon
};
BOOST_DESCRIBE_ENUM(MapPinType, Uninitialised, FivePtdStar, Crescent, Square, Circle, Triangle, Pentagon,
                    SixPtdStar, Heptagon, EightPtdStar, Hexagon)

enum class MapPinColour {
    Uninitialised = -1,
    Turquoise,
    Pink,
    Green,
    Yellow,
    Blue,
    DarkOrange,
    Red,
    DarkBlue,
    Orange,
    Purple
};
BOOST_DESCRIBE_ENUM(MapPinColour, Uninitialised, Turquoise, Pink, Green, Yellow, Blue, DarkOrange, Red,
                    DarkBlue, Orange, Purple)

/// The mark that a ticket shares with its cities on the board.
struct MapPin {
    static constexpr int kShapeCount = 10, kColourCount = 10;

    MapPinType mapPinType = MapPinType::Uninitialised;
    MapPinColour mapPinColour = MapPinColour::Uninitialised;

    bool IsReal() const { return mapPinType != MapPinType::Uninitialised; }
    bool operator==(const MapPin&) const = default;
};

} // namespace Corvanta
