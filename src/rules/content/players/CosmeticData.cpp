/*
 * Serves the cosmetics table through one filter, so listings and look-ups by id agree on which
 * rows exist in a submission build. An id that the filter hides is treated like an unknown one and
 * ends at the default of its type. Those defaults come from an index that is built when the table
 * is loaded.
 */
#include "rules/content/players/CosmeticData.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta {

void CosmeticData::ProcessCosmeticData(Rows<CosmeticRawData> cosmeticRawData) {
    m_CosmeticRawData = std::move(cosmeticRawData);
    // The index holds raw pointers into the rows, so it must be rebuilt whenever they are
    // replaced. If two rows of a type are marked as default, the later one wins.
    m_DefaultCosmeticIds.clear();
    for (const auto& row : m_CosmeticRawData)
        if (row->IsDefault)
            m_DefaultCosmeticIds[row->Type] = row.get();
}

Rows<CosmeticRawData> CosmeticData::GetAllData() const {
    return Filter(m_CosmeticRawData, [](const auto& row) {
        return !row->DevOnly || !ScriptingDefineChecker::IsSubmissionBuild();
    });
}

Rows<CosmeticRawData> CosmeticData::GetAllDataOfType(CosmeticType tab) const {
    return Filter(GetAllData(), [&](const auto& row) {
        // A versatile carriage is listed under both types, any other row only under its own.
        const bool canLead = row->Type == CosmeticType::Carriage && row->IsVersatile;
        return row->Type == tab || (canLead && tab == CosmeticType::Locomotive);
    });
}

const CosmeticRawData* CosmeticData::GetCosmeticRawData(std::string_view cosmeticId) const {
    // The filtered list is a temporary, but the row outlives it because the member table shares
    // ownership.
    return FindRow(GetAllData(), &Metadata::UniqueId, cosmeticId);
}

const CosmeticRawData& CosmeticData::GetCosmeticOrDefault(std::string_view cosmeticId,
                                                          CosmeticType type) const {
    if (const auto* row = GetCosmeticRawData(cosmeticId))
        return *row;
    Log::Error(fmt::format("Could not find cosmetic with id: {0} returning default {1}.", cosmeticId, type));
    return *m_DefaultCosmeticIds.at(type);
}

std::string CosmeticData::GetValidCosmeticId(std::string_view cosmeticId, CosmeticType type) const {
    return GetCosmeticOrDefault(cosmeticId, type).UniqueId;
}

const std::string& CosmeticData::GetDefaultUniqueId(CosmeticType type) const {
    return m_DefaultCosmeticIds.at(type)->UniqueId;
}

CustomisationData CosmeticData::GetDefault() const {
    CustomisationData customisation;
    // Needs a default row for every enumerator of `CosmeticType`, so a new type needs one in the
    // table too.
    for (const CosmeticType type : EnumValues<CosmeticType>())
        customisation.SetEquippedItemOfType(type, GetDefaultUniqueId(type));
    return customisation;
}

} // namespace Corvanta
