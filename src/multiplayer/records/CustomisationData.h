#pragma once

#include "core/data/Enum.h"

#include <string>

namespace Corvanta {

BOOST_DEFINE_ENUM_CLASS(CosmeticType, Colour, Character, Locomotive, Carriage)

/// The name and look that a player has chosen.
struct CustomisationData {
    std::string DisplayName, ColourId, CharacterId, CarriageId, LocomotiveId;

    const std::string& GetEquippedItemOfType(CosmeticType type) const;
    void SetEquippedItemOfType(CosmeticType type, std::string itemId);

    std::string ToString() const;
    bool operator==(const CustomisationData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CustomisationData, (), (DisplayName, ColourId, CharacterId, CarriageId, LocomotiveId))

} // namespace Corvanta
