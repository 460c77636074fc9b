/*
 * Picks the input classes by edition: a keyboard class with empty icons, or a controller manager
 * on its own scene object, which is started at once with the arguments.
 */
#include "app/installers/InputInstaller.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "engine/scene/Scenes.h"
#include "ui/input/CorvantaInputManager.h"

namespace Corvanta {

void InstallInputBindings(Container& container, const std::vector<std::string>& arguments) {
    if (!ScriptingDefineChecker::IsVlwUseController()) {
        container.Bind<IInputIconManager, EmptyInputIconManager>();
        container.Bind<ICorvantaInput, CorvantaNativeKeyboardManager>();
        return;
    }
    container.Bind<IInputIconManager, PlatformInputIconManager>();
    // Clears any earlier binding, so that the manager bound next is the only one to serve this
    // interface.
    container.Unbind<ILumoraControllerInputSupport>();
    BindOnNewObject<CorvantaInputManager>(container).AlsoAs<ICorvantaInput, ILumoraControllerInputSupport>();
    container.Resolve<CorvantaInputManager>().Init(arguments);
}

} // namespace Corvanta
