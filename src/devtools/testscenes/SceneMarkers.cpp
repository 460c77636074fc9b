#include "devtools/testscenes/SceneMarkers.h"

namespace Corvanta {

CORVANTA_COMPONENT(FPSDisplay)
CORVANTA_COMPONENT(TestServerHelper)

} // namespace Corvanta
