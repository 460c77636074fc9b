/*
 * Writes one of two configured levels to the object's brightness, which IsDim() reads back, so no
 * separate flag is kept.
 */
#include "board/BoardDimmer.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(BoardDimmer)

void BoardDimmer::ReadFields(const Fields& fields) {
    fields.Read("dimIntensity", m_DimIntensity);
    fields.Read("brightIntensity", m_BrightIntensity);
}

void BoardDimmer::SetBoardDim(bool isDim) {
    Object().SetProperty("brightness", isDim ? m_DimIntensity : m_BrightIntensity);
}

} // namespace Corvanta
