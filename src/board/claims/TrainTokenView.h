#pragma once

#include "core/data/OrderedMap.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta {

/// Makes each seat's trains. A token's template has a `tint`, a `lift` above the board, and is `outlined`
/// or not.
class TrainTokenView : public Component {
public:
    void SetCarriage(PlayerIdType seat, Colour colour, Template source) {
        m_Carriages[seat] = {std::move(source), colour};
    }
    void SetLocomotive(PlayerIdType seat, Colour colour, Template source) {
        m_Locomotives[seat] = {std::move(source), colour};
    }

    /// The first of a train is the locomotive. Logs an error and gives none for a seat that was not set.
    SceneObject GetTrainTokenForPlayer(PlayerIdType seat, int index, SceneObject parent) const;

    // For a seat whose own choice cannot be loaded.
    const Template& GetFallbackCarriageTemplate() const { return m_FallbackCarriageTemplate; }
    const Template& GetFallbackLocomotiveTemplate() const { return m_FallbackLocomotiveTemplate; }

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct Livery {
        Template Source;
        Colour Tint;
    };

    Template m_FallbackCarriageTemplate, m_FallbackLocomotiveTemplate;
    OrderedMap<PlayerIdType, Livery> m_Locomotives, m_Carriages;
};

} // namespace Corvanta
