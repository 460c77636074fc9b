#pragma once

#include "hub/core/DependencyContainerExtensions.h"

namespace Corvanta::Lumora::Infrastructure::IOC {

/// Binds the hub's services in the project's container, each one shared instance for the whole run.
/// The game runs it before it makes its own hub bindings, so that its replacements of the hub's
/// defaults win; a default that the game may bind first is bound only if nothing is yet.
///
/// What the hub has not built yet (login providers, social managers, deep links, its sound player, its
/// screens) joins here with its step.
class LumoraGlobalInstaller {
public:
    static void InstallBindings(Container& container);

    /// What the project's container has for `T`.
    template <typename T>
    static T& Get() {
        return LumoraDependencyResolver::Get<T>();
    }

private:
    static void RegisterCore(Container& container);
    static void RegisterInfrastructure(Container& container);
    static void RegisterPresentation(Container& container);
};

} // namespace Corvanta::Lumora::Infrastructure::IOC

namespace Corvanta {
using Lumora::Infrastructure::IOC::LumoraGlobalInstaller;
}
