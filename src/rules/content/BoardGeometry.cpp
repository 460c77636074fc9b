/*
 * Reads a board's layout from JSON and answers questions about its cities. Load turns a board id
 * into a path and hands the file's text to Parse, which fills the described structs and refuses a
 * board without cities. GetRelativePosition finds its city through GetCity, so an unknown name
 * throws from either.
 */
#include "rules/content/BoardGeometry.h"

#include "core/data/Json.h"
#include "core/io/Files.h"

#include <algorithm>
#include <ranges>

namespace Corvanta {

// These lists tie the struct members to the JSON reader by name, so a member that is renamed or
// added has to change here too.
BOOST_DESCRIBE_STRUCT(BoardPoint, (), (X, Z))
BOOST_DESCRIBE_STRUCT(BoardArea, (), (Min, Max))
BOOST_DESCRIBE_STRUCT(BoardCameraSettings, (),
                      (Start, StartHeight, MinHeight, MaxHeight, FieldOfView, BoundsAtMinHeight,
                       BoundsAtMaxHeight))
BOOST_DESCRIBE_STRUCT(BoardLabel, (), (Text, Offset, Size))
BOOST_DESCRIBE_STRUCT(BoardCity, (), (Name, Kind, Position, Label))
BOOST_DESCRIBE_STRUCT(BoardSlot, (), (Position, Heading))
BOOST_DESCRIBE_STRUCT(BoardTrack, (), (Name, Kind, Slots))
BOOST_DESCRIBE_STRUCT(BoardGeometry, (),
                      (Camera, PictureSize, Backdrop, SlotSize, CityRadius, LabelFontSize, Cities, Tracks))

BoardGeometry BoardGeometry::Load(std::string_view baseMapId) {
    // A map's id can come from a peer, and must not lead to another folder.
    if (baseMapId.find_first_of("/.") != baseMapId.npos)
        throw std::invalid_argument(fmt::format("\"{0}\" is not a board's id", baseMapId));

    const Files::Path path = Files::AssetsFolder() / "boards" / fmt::format("{0}.json", baseMapId);
    try {
        return Parse(Files::Read(path));
    } catch (const Json::Exception& error) {
        // Parse sees text and not a file, so the path is put in front of its message here.
        throw std::runtime_error(fmt::format("{0}: {1}", path.string(), error.what()));
    }
}

BoardGeometry BoardGeometry::Parse(std::string_view json) {
    auto board = Json::Read<BoardGeometry>(json);
    if (board.Cities.empty())
        throw Json::Exception("a board needs cities", "Cities");
    return board;
}

const BoardCity& BoardGeometry::GetCity(std::string_view name) const {
    const auto found = std::ranges::find(Cities, name, &BoardCity::Name);
    if (found == Cities.end())
        throw std::out_of_range(fmt::format("The board has no city \"{0}\"", name));
    // The reference points into Cities, and lasts until that vector changes or the board is
    // destroyed.
    return *found;
}

BoardPoint BoardGeometry::GetRelativePosition(std::string_view cityName) const {
    const BoardPoint position = GetCity(cityName).Position;
    const auto share = [&](float BoardPoint::* axis) {
        const auto [min, max] = std::ranges::minmax(
            Cities | std::views::transform([axis](const BoardCity& city) { return city.Position.*axis; }));
        // Places the city between the lowest and highest value on this axis: with cities from -4
        // to 6, one at 1 gives (1 + 4) / (6 + 4) = 0.5.
        return (position.*axis - min) / (max - min);
    };
    return {share(&BoardPoint::X), share(&BoardPoint::Z)};
}

} // namespace Corvanta
