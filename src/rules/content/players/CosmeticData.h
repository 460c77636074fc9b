#pragma once

#include "core/data/OrderedMap.h"
#include "multiplayer/records/CustomisationData.h"
#include "rules/content/store/Metadata.h"

namespace Corvanta {

struct CosmeticRawData : Metadata {
    CosmeticType Type = CosmeticType::Colour;
    std::string LocalisationKey;
    bool IsVersatile = false; ///< A carriage that may also be chosen as a locomotive.
    bool IsDefault = false;
    bool DevOnly = false;

    /// Nothing is for sale.
    bool IsIAPRequired() const { return false; }

    std::string GetCosmeticSpriteName() const { return "Misc_" + UniqueId + "_2x"; }
};
BOOST_DESCRIBE_STRUCT(CosmeticRawData, (Metadata), (Type, LocalisationKey, IsVersatile, IsDefault, DevOnly))

/// Everything a player can choose for their look. A submission build knows no `DevOnly` row.
class CosmeticData {
public:
    void ProcessCosmeticData(Rows<CosmeticRawData> cosmeticRawData);

    Rows<CosmeticRawData> GetAllData() const;
    Rows<CosmeticRawData> GetAllDataOfType(CosmeticType tab) const;

    /// Null for an unknown id.
    const CosmeticRawData* GetCosmeticRawData(std::string_view cosmeticId) const;

    // Both log an unknown id and fall back on the type's default.
    const CosmeticRawData& GetCosmeticOrDefault(std::string_view cosmeticId, CosmeticType type) const;
    std::string GetValidCosmeticId(std::string_view cosmeticId, CosmeticType type) const;

    const auto& DefaultCosmeticIds() const { return m_DefaultCosmeticIds; }
    const std::string& GetDefaultUniqueId(CosmeticType type) const;
    CustomisationData GetDefault() const;

private:
    Rows<CosmeticRawData> m_CosmeticRawData;
    OrderedMap<CosmeticType, const CosmeticRawData*> m_DefaultCosmeticIds;
};

} // namespace Corvanta
