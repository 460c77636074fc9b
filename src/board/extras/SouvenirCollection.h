#pragma once

#include "engine/scene/Component.h"
#include "rules/state/GamePosition.h"

namespace Corvanta {

/// Which souvenirs a player has, lacks, and can no longer get. Its children are named after the kinds,
/// and have the properties `isHeld` and `isGone`.
class SouvenirCollection : public Component {
public:
    void UpdateCollection(SouvenirType held, const std::vector<SouvenirPile>& pilesOnBoard);
};

} // namespace Corvanta
