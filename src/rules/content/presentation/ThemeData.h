/*
 * Indexes the card themes by `Id` for look-up. The map shares ownership of the rows, so they stay
 * alive after the caller's list is gone.
 */
#pragma once

#include "core/data/OrderedMap.h"
#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

/// The look of the cards.
struct ThemeRawData : Metadata {
    std::string Id, CardMaterialsPrefix, CardBackTex;
};
BOOST_DESCRIBE_STRUCT(ThemeRawData, (Metadata), (Id, CardMaterialsPrefix, CardBackTex))

class ThemeData {
public:
    void ProcessThemeData(const Rows<ThemeRawData>& themeRawData) {
        // Drops themes that are absent from the new table. Where an `Id` repeats within it, the
        // last row wins.
        m_ThemeData.clear();
        for (const auto& row : themeRawData)
            m_ThemeData[row->Id] = row;
    }

    /// Null for an unknown id.
    const ThemeRawData* GetThemeDataForId(std::string_view themeId) const {
        // The map yields a pointer to its stored shared pointer, so a missing entry must be ruled
        // out before `get()`.
        const auto* row = m_ThemeData.Find(themeId);
        return row ? row->get() : nullptr;
    }

private:
    OrderedMap<std::string, std::shared_ptr<const ThemeRawData>> m_ThemeData;
};

} // namespace Corvanta
