/*
 * Keeps the table of player colours and offers it whole, by id, or cut down to the default
 * colours. The lists share their rows with the table, so filtering copies pointers and not
 * colours.
 */
#pragma once

#include "core/data/Colour.h"
#include "core/data/Enum.h"
#include "core/data/Lists.h"
#include "rules/content/store/Metadata.h"

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(PlayerColourType, Default, DLC)

struct PlayerColourRawData : Metadata {
    std::string ColourId, ColourDescription;
    // A row whose type is never set counts as a default colour.
    PlayerColourType ColourType = PlayerColourType::Default;
    Colour UITintColour, PortraitTintColour, TokenTintColour, TooltipNameTintColour;
    std::string LocalisationKey;
};
// Code that walks the described members sees only the fields named here, so a new column must be
// added to this list as well.
BOOST_DESCRIBE_STRUCT(PlayerColourRawData, (Metadata),
                      (ColourId, ColourDescription, ColourType, UITintColour, PortraitTintColour,
                       TokenTintColour, TooltipNameTintColour, LocalisationKey))

class PlayerColourData {
public:
    void ProcessPlayerColourData(Rows<PlayerColourRawData> playerColourRawData) {
        m_PlayerColourRawData = std::move(playerColourRawData);
    }

    /// Null for an unknown id.
    const PlayerColourRawData* GetPlayerColourRawDataRawData(std::string_view colourId) const {
        return FindRow(m_PlayerColourRawData, &PlayerColourRawData::ColourId, colourId);
    }

    const Rows<PlayerColourRawData>& GetAllPlayerColourRawData() const { return m_PlayerColourRawData; }

    // Keeps table order, and is empty if no row has the default type.
    Rows<PlayerColourRawData> GetDefaultPlayerColours() const {
        return Filter(m_PlayerColourRawData,
                      [](const auto& row) { return row->ColourType == PlayerColourType::Default; });
    }

private:
    Rows<PlayerColourRawData> m_PlayerColourRawData;
};

} // namespace Corvanta
