#include "frontend/start/LoadingScreenController.h"

namespace Corvanta {

CORVANTA_COMPONENT(LoadingScreenController)

UITools::BindingManager& LoadingScreenController::Bindings() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

} // namespace Corvanta
