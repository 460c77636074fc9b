#pragma once

#include "core/data/OrderedMap.h"
#include "rules/TrainColourType.h"
#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

/// One map: a board, or a variant that shares its base map's board and has tickets of its own.
struct MapRawData : Metadata {
    std::string BaseMapId, ThemeId, TrainCardThemeId, MusicId, DisplayNameLocKey, SubtitleLocKey;
    std::string AssetName, BaseMapImage, MapIcon, ExpansionImage;
    std::vector<std::string> FeaturesUI;
    bool HasLowDoubleRouteRule = false;
    std::string DestinationCardAssetName;
    int InitialTrainCardCount = 0;
    int InitialTicketCount = 0;
    int RequiredInitialTicketCount = 0;
    int DrawnTicketCount = 0;
    int LongRouteTicketCount = 0;
    int LongRouteTicketLimit = 0; ///< How many beyond `InitialTicketCount` an initial choice may keep.
    int InitialCarriageCount = 0;
    int MaxPlayerCount = 0;
    int GlobetrotterBonus = 0;
    std::string MandalaBonusses, SouvenirPoints; ///< Comma-separated points; see `ParsePoints`.
    int LongestRouteBonus = 0;
    int ExplorerBonus = 0;
    std::vector<std::string> TormunNodes;
    std::vector<std::string> TrainCardCounts; ///< Such as "Red#12"; empty for the standard deck.

    /// One number for each part of the text; 0 for a part that is not one.
    static std::vector<int> ParsePoints(std::string_view text);
};
BOOST_DESCRIBE_STRUCT(MapRawData, (Metadata),
                      (BaseMapId, ThemeId, TrainCardThemeId, MusicId, DisplayNameLocKey, SubtitleLocKey,
                       AssetName, BaseMapImage, MapIcon, ExpansionImage, FeaturesUI, HasLowDoubleRouteRule,
                       DestinationCardAssetName, InitialTrainCardCount, InitialTicketCount,
                       RequiredInitialTicketCount, DrawnTicketCount, LongRouteTicketCount,
                       LongRouteTicketLimit, InitialCarriageCount, MaxPlayerCount, GlobetrotterBonus,
                       MandalaBonusses, SouvenirPoints, LongestRouteBonus, ExplorerBonus, TormunNodes,
                       TrainCardCounts))

class MapData {
public:
    void ProcessMapData(const Rows<MapRawData>& rows);

    /// Logs an error and gives null for an unknown id.
    const MapRawData* GetMapData(std::string_view mapId) const;
    bool HasMap(std::string_view mapId) const { return m_rawData.contains(mapId); }

    int GetNumMaps() const { return static_cast<int>(m_rawData.size()); }
    Rows<MapRawData> GetAllMaps() const { return m_rawData.Values(); }
    std::vector<std::string> GetAllMapIds() const { return m_rawData.Keys(); }

    // Both fall back on the id.
    std::string GetDisplayName(std::string_view mapId) const;
    std::string GetDisplayLocKey(std::string_view mapId) const;

    /// The standard deck also lists `Uninitialised` and `Grey`, which the deck builder drops.
    std::vector<std::pair<TrainColourType, int>> GetInitialDeckForMap(std::string_view mapId) const;
    std::vector<TrainColourType> GetColoursSupportedByMap(std::string_view mapId) const;

private:
    OrderedMap<std::string, std::shared_ptr<const MapRawData>> m_rawData;
};

} // namespace Corvanta
