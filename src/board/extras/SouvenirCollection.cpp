#include "board/extras/SouvenirCollection.h"

#include "core/data/Lists.h"

namespace Corvanta {

CORVANTA_COMPONENT(SouvenirCollection)

void SouvenirCollection::UpdateCollection(SouvenirType held, const std::vector<SouvenirPile>& pilesOnBoard) {
    for (const SceneObject& token : Object().Children()) {
        const auto kind = TryParseEnum<SouvenirType>(token.Name());
        if (!kind)
            continue;
        const bool isHeld = (held & *kind) == *kind;
        const auto* pile = FindIf(pilesOnBoard, [&](const auto& each) { return each.SouvenirType == *kind; });
        token.SetProperty("isHeld", isHeld);
        token.SetProperty("isGone", !isHeld && pile && pile->PileSize == 0);
    }
}

} // namespace Corvanta
