#pragma once

#include "core/data/Colour.h"
#include "core/data/Enum.h"
#include "rules/content/map/RouteData.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

/// A place or a size on the board's plane, in world units: x runs to the right and z up the screen.
struct BoardPoint {
    float X = 0, Z = 0;
};

struct BoardArea {
    BoardPoint Min, Max;
};

struct BoardCameraSettings {
    BoardPoint Start;
    float StartHeight = 0, MinHeight = 0, MaxHeight = 0;
    float FieldOfView = 0; ///< Vertical, in degrees.
    BoardArea BoundsAtMinHeight, BoundsAtMaxHeight;
};

/// The room kept free for a name, whose lines are centred in it.
struct BoardLabel {
    std::string Text;  ///< May be broken into lines.
    BoardPoint Offset; ///< From the city to the middle of the room.
    BoardPoint Size;
};

/// A `Border` is a route's end in a foreign country. A `Country` has no routes: pins stand on it.
BOOST_DEFINE_ENUM_CLASS(BoardNodeKind, City, Border, Country)

struct BoardCity {
    std::string Name; ///< Its id in the tables.
    BoardNodeKind Kind = BoardNodeKind::City;
    BoardPoint Position;
    std::optional<BoardLabel> Label; ///< A border has none.
};

/// The place of one carriage.
struct BoardSlot {
    BoardPoint Position;
    float Heading = 0; ///< Degrees anticlockwise from the x axis.
};

struct BoardTrack {
    std::string Name; ///< "track_", the route's id, its colour, and "_b" for the second of two grey ones.
    SpecialTrackType Kind = SpecialTrackType::Normal;
    std::vector<BoardSlot> Slots; ///< From the route's first city to its second.
};

/// Where everything lies on one board: a file of assets/boards.
struct BoardGeometry {
    // Both throw if the board is missing or malformed, naming the field.
    static BoardGeometry Load(std::string_view baseMapId);
    static BoardGeometry Parse(std::string_view json);

    /// Throws `std::out_of_range` for an unknown name.
    const BoardCity& GetCity(std::string_view name) const;

    /// The place from 0 to 1 within the rectangle that the cities span, as ticket maps need it.
    BoardPoint GetRelativePosition(std::string_view cityName) const;

    BoardCameraSettings Camera;
    BoardPoint PictureSize; ///< What the board's pictures cover, centred on the origin.
    Colour Backdrop;        ///< For whatever shows beyond them.
    BoardPoint SlotSize;    ///< Along and across the track.
    float CityRadius = 0;
    float LabelFontSize = 0; ///< The em of Roboto Slab Bold that the labels were measured for.
    std::vector<BoardCity> Cities;
    std::vector<BoardTrack> Tracks;
};

} // namespace Corvanta
