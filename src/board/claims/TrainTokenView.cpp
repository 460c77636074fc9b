#include "board/claims/TrainTokenView.h"

#include "core/Log.h"
#include "core/data/Strings.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainTokenView)

void TrainTokenView::ReadFields(const Fields& fields) {
    fields.Require("fallbackCarriageTemplate", m_FallbackCarriageTemplate);
    fields.Require("fallbackLocomotiveTemplate", m_FallbackLocomotiveTemplate);
}

SceneObject TrainTokenView::GetTrainTokenForPlayer(PlayerIdType seat, int index, SceneObject parent) const {
    const Livery* livery = (index == 0 ? m_Locomotives : m_Carriages).Find(seat);
    if (!livery) {
        Log::Error(fmt::format("No {0} set for player {1}", index == 0 ? "locomotive" : "Carriage", seat));
        return {};
    }
    const SceneObject token = livery->Source.Instantiate(parent);
    token.SetProperty("tint", livery->Tint);
    token.SetProperty("seat", int(seat));
    return token;
}

} // namespace Corvanta
