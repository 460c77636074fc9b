#pragma once

#include "core/data/Enum.h"
#include "core/data/StringMap.h"
#include "rules/content/store/Metadata.h"

#include <cstdint>

namespace Corvanta {

/// To the rules, the kinds between `Long` and `CityToCountry` are ordinary tickets.
BOOST_DEFINE_FIXED_ENUM_CLASS(DestinationCardType, uint8_t, Normal, Long, Kettrim_Ostrivel, Tormuns,
                              Quillmoor, Kettrim_Ostrivel_Tormuns, Tormuns_Quillmoor, Tormuns_Pelgarin,
                              CityToCountry, CountryToCountry)

/// The picture on a ticket's postcard.
BOOST_DEFINE_ENUM_CLASS(DestinationCardBiome, Mountain, Grassland, Coast, Desert, SnowyGrassland,
                        SnowyMountain, Aurora, Jungle, DunmarrowCoast, DunmarrowDesert, EskervaleCoast,
                        EskervaleDesert, EskervaleMountain, TaigaForest, Rookhallow, GrisvaldForest,
                        GrisvaldTunnel, GrisvaldMountain)

/// A ticket. A country ticket lists its countries in `CityId2`, with "|" between them and in rising
/// order of points, and has one entry of `PointsArray` for each.
struct DestinationCardRawData : Metadata {
    std::string CityId1, CityId2, ImageId;
    std::vector<int> PointsArray;
    DestinationCardType CardType = DestinationCardType::Normal;
    DestinationCardBiome Biome = DestinationCardBiome::Mountain;
    std::string BiomeCity;

    int Points() const { return PointsArray.at(0); }
    std::vector<std::string> Countries() const;
    bool ConnectsToCountries() const {
        return CardType == DestinationCardType::CityToCountry ||
               CardType == DestinationCardType::CountryToCountry;
    }
    bool LinksToCity(std::string_view cityId) const;
    std::string ToString() const override;
};
BOOST_DESCRIBE_STRUCT(DestinationCardRawData, (Metadata),
                      (CityId1, CityId2, ImageId, PointsArray, CardType, Biome, BiomeCity))

/// The tickets of one map.
class DestinationCardData {
public:
    void ProcessDestinationData(Rows<DestinationCardRawData> rows);

    /// Null for an unknown id.
    const DestinationCardRawData* GetDestinationCardRawData(std::string_view ticketId) const;
    const Rows<DestinationCardRawData>& GetAllDestinationCardRawData() const { return m_DestinationCardData; }

private:
    Rows<DestinationCardRawData> m_DestinationCardData;
    StringMap<const DestinationCardRawData*> m_RowById;
};

} // namespace Corvanta
