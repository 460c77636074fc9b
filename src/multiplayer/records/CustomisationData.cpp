#include "multiplayer/records/CustomisationData.h"

#include "core/data/Strings.h"

#include <stdexcept>

namespace Corvanta {
namespace {

std::string CustomisationData::* SlotOf(CosmeticType type) {
    switch (type) {
    case CosmeticType::Colour: return &CustomisationData::ColourId;
    case CosmeticType::Character: return &CustomisationData::CharacterId;
    case CosmeticType::Locomotive: return &CustomisationData::LocomotiveId;
    case CosmeticType::Carriage: return &CustomisationData::CarriageId;
    }
    throw std::out_of_range("The argument \"type\" is not a kind of cosmetic: " + ToString(type));
}

} // namespace

const std::string& CustomisationData::GetEquippedItemOfType(CosmeticType type) const {
    return this->*SlotOf(type);
}

void CustomisationData::SetEquippedItemOfType(CosmeticType type, std::string itemId) {
    this->*SlotOf(type) = std::move(itemId);
}

std::string CustomisationData::ToString() const {
    return fmt::format(
        "DisplayName: {0}, ColourId: {1}, CharacterId: {2}, CarriageId: {3}, LocomotiveId: {4}", DisplayName,
        ColourId, CharacterId, CarriageId, LocomotiveId);
}

} // namespace Corvanta
