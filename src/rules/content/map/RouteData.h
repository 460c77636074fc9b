#pragma once

#include "core/data/StringMap.h"
#include "rules/Route.h"
#include "rules/TrainColourType.h"
#include "rules/content/store/Metadata.h"

#include <array>

namespace Corvanta {

BOOST_DEFINE_FIXED_ENUM_CLASS(CityType, uint8_t, Normal, Country)

enum class SpecialTrackType : uint8_t {
    Normal,
    Ferry,            ///< Needs `LocoCount` locomotives.
    Tunnel,           ///< Three cards are turned, and may raise the price.
    Normal_NoLoco,    ///< Locomotives cannot pay for it.
    Sub4ForColour,    ///< Four cards may stand for one of the route's colour.
    FerrySub3ForLoco, ///< A ferry where three cards may stand for a locomotive.
    MountainRoute,    ///< Costs extra carriages.
};
BOOST_DESCRIBE_ENUM(SpecialTrackType, Normal, Ferry, Tunnel, Normal_NoLoco, Sub4ForColour, FerrySub3ForLoco,
                    MountainRoute)

struct CityCountry {
    std::string CityID, CountryID;
};

/// A route's id is its cities' sanitised names in order, joined by "_". A double route is one row with
/// two colours, or else a pair of such rows whose ids end in "|" and one colour each.
struct RouteRawData : Metadata {
    std::string RouteId, CityId1, CityId2;
    CityType City1Type = CityType::Normal, City2Type = CityType::Normal;
    TrainColourType TrackColour1 = TrainColourType::Uninitialised;
    TrainColourType TrackColour2 = TrainColourType::Uninitialised;
    int TrackLength = 0;
    SpecialTrackType TrackType = SpecialTrackType::Normal;
    int LocoCount = 0;
    int ExtraTrainCost1 = 0, ExtraTrainCost2 = 0;

    TrainColourType GetTrackColour(RouteTrackType track) const {
        return track == RouteTrackType::Track1 ? TrackColour1 : TrackColour2;
    }
    int GetDiscardCount(RouteTrackType track) const {
        return track == RouteTrackType::Track1 ? ExtraTrainCost1 : ExtraTrainCost2;
    }
    bool HasSecondTrack() const { return TrackColour2 != TrainColourType::Uninitialised; }
    bool IsPairedRoute() const { return HasSecondTrack() && RouteId.find('|') != RouteId.npos; }
    std::string GetPairedRouteId() const;
    bool IsRainbowAllowedForClaim() const { return TrackType != SpecialTrackType::Normal_NoLoco; }
    bool IsCardCombiningAllowed() const {
        return TrackType == SpecialTrackType::Sub4ForColour ||
               TrackType == SpecialTrackType::FerrySub3ForLoco;
    }
};
BOOST_DESCRIBE_STRUCT(RouteRawData, (Metadata),
                      (RouteId, CityId1, CityId2, City1Type, City2Type, TrackColour1, TrackColour2,
                       TrackLength, TrackType, LocoCount, ExtraTrainCost1, ExtraTrainCost2))

/// The routes and cities of one board.
class RouteData {
public:
    void ProcessRouteData(const Rows<RouteRawData>& rows);

    // Both throw `std::out_of_range` if there is no such route. The second takes sanitised names.
    const RouteRawData& GetRouteRawData(std::string_view routeId) const;
    const RouteRawData& GetRouteRawData(std::string_view nodeA, std::string_view nodeB) const;

    const Rows<RouteRawData>& GetAllRouteRawData() const { return m_RouteData; }
    /// The row's place in `GetAllRouteRawData`, by which the game state keeps what belongs to each track.
    /// Throws `std::out_of_range` if there is no such route.
    size_t GetRouteIndex(std::string_view routeId) const;
    std::optional<size_t> FindRouteIndex(std::string_view routeId) const;

    /// Every track that can be claimed on its own, with its row's place: the first of each row, and the
    /// second of a row that holds both (a pair of rows has one track each).
    struct Track {
        Route Key;
        size_t RowIndex;
    };
    const std::vector<Track>& GetAllTracks() const { return m_Tracks; }
    const RouteRawData& GetRouteRawData(size_t rowIndex) const { return *m_RouteData[rowIndex]; }
    /// The other row of a pair of rows, whose tracks count as one double route.
    std::optional<size_t> GetTwinRowIndex(size_t rowIndex) const;
    bool IsRouteIdValid(std::string_view routeId) const { return m_RowById.contains(routeId); }
    TrainColourType GetRouteColour(const Route& route) const;

    bool IsCityIdValid(std::string_view cityId) const { return m_RoutesByCity.contains(cityId); }
    const std::vector<std::string>& GetAllCityIds() const { return m_CityIds; }
    std::vector<Route> GetAllRoutesIntoCity(std::string_view cityId) const;

    /// In lower case, without spaces and dots.
    static std::string GetSanitisedNodeName(std::string_view name);
    static void AppendSanitisedNodeName(std::string& sanitised, std::string_view name);
    /// The same without the colour that tells the rows of a paired double route apart: a node of the graphs.
    static std::string GetGraphNodeName(std::string_view name);

    /// The graph's nodes by number, so that a search over them compares no names: each row's two, and
    /// the node of a city, by its id as the tables write it or by any spelling that sanitises to it.
    int GetNodeCount() const { return static_cast<int>(m_NodeNames.size()); }
    const std::string& GetNodeName(int node) const { return m_NodeNames.at(node); }
    const std::array<int, 2>& GetRowNodeIndices(size_t rowIndex) const {
        return m_RowNodeIndices.at(rowIndex);
    }
    std::optional<int> FindCityNode(std::string_view cityId) const;

    /// The city's id; empty if there is none.
    std::string GetFullNodeName(std::string_view sanitisedName) const;

private:
    void AddCity(const std::string& cityId);

    Rows<RouteRawData> m_RouteData;
    std::vector<std::string> m_CityIds;
    StringMap<std::string> m_SanitisedNodeLookup;
    StringMap<size_t> m_RowById;
    StringMap<std::vector<Route>> m_RoutesByCity;
    std::vector<Track> m_Tracks;
    std::vector<size_t> m_TwinRows; ///< By row; the row's own index if it has no twin.
    std::vector<std::string> m_NodeNames;
    StringMap<int> m_NodeByName;   ///< By sanitised name.
    StringMap<int> m_NodeByCityId; ///< By the city ids of the rows.
    std::vector<std::array<int, 2>> m_RowNodeIndices;
};

} // namespace Corvanta
