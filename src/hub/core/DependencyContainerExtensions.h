#pragma once

#include "engine/Engine.h"

namespace Corvanta {

/// The lifetimes in which the hub binds its services.
namespace Lumora::Infrastructure::IOC {

template <typename TInterface, typename TConcrete>
auto RegisterSingleton(Container& container) {
    return container.Bind<TInterface, TConcrete>();
}

/// One object for two contracts.
template <typename TInterface1, typename TInterface2, typename TConcrete>
auto RegisterSingleton(Container& container) {
    return container.Bind<TInterface1, TConcrete>().template AlsoAs<TInterface2>();
}

/// For what the application may have bound itself. If it has, its object is made now.
template <typename TInterface, typename TConcrete>
void RegisterSingletonIfUnregistered(Container& container) {
    if (!container.TryResolve<TInterface>())
        container.Bind<TInterface, TConcrete>();
}

template <typename TInterface, typename TConcrete>
auto ForceRegisterSingleton(Container& container) {
    container.Unbind<TInterface>();
    return container.Bind<TInterface, TConcrete>();
}

template <typename TInterface>
auto RegisterSingletonFromInstance(Container& container, TInterface& instance) {
    return container.BindInstance(instance);
}

/// A new object for every request.
template <typename TInterface, typename TConcrete>
auto RegisterInstance(Container& container) {
    return container.Bind<TInterface, TConcrete>().Transient();
}

template <typename T>
T& InjectFromProjectContext(T& instance) {
    Engine::Current().ProjectContainer().Inject(instance);
    return instance;
}

} // namespace Lumora::Infrastructure::IOC

} // namespace Corvanta
