#include "hud/cards/TrainCardLocator.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainCardLocator)

void TrainCardLocator::SetLocalRotation(float angle) {
    m_TargetVerticalAngle = angle - 90;
    Object().SetLocalRotation(GetLocalTargetRotation());
}

} // namespace Corvanta
