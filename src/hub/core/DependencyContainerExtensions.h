#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"

/// The lifetimes that the hub's services have, by the hub's names for them.
namespace Corvanta::DependencyContainerExtensions {

template <typename TInterface, typename TConcrete>
auto RegisterSingleton(Container& container) {
    return container.Bind<TInterface, TConcrete>();
}

template <typename TInterface1, typename TInterface2, typename TConcrete>
auto RegisterSingleton(Container& container) {
    return container.Bind<TInterface1, TConcrete>().template AlsoAs<TInterface2>();
}

/// For a default that the application may have replaced beforehand.
template <typename TInterface, typename TConcrete>
void RegisterSingletonIfUnregistered(Container& container) {
    if (!container.IsBound<TInterface>())
        RegisterSingleton<TInterface, TConcrete>(container);
}

template <typename TInterface, typename TConcrete>
auto ForceRegisterSingleton(Container& container) {
    container.Unbind<TInterface>();
    return RegisterSingleton<TInterface, TConcrete>(container);
}

template <typename TInterface, typename TConcrete>
auto RegisterSingletonFromInstance(Container& container, TConcrete& instance) {
    return container.BindInstance<TInterface>(instance);
}

/// A new object for every request.
template <typename TInterface, typename TConcrete>
auto RegisterInstance(Container& container) {
    return container.Bind<TInterface, TConcrete>().Transient();
}

template <typename TInterface, typename TConcrete>
auto RegisterSingletonFromComponentInNewTemplate(Container& container, Template source) {
    return container.BindFactory<TInterface>([source](Container&) -> TInterface& {
        const SceneObject object = source.Instantiate();
        object.KeepAcrossScenes();
        return *Weak(object.GetComponentInChildren<TConcrete>(true));
    });
}

/// The object is named `name`, or after the class when none is given.
template <typename TInterface, typename TConcrete>
auto RegisterSingletonFromNewComponentOnNewSceneObject(Container& container, std::string name = "") {
    return container.BindFactory<TInterface>([name](Container& owner) -> TInterface& {
        Component& component =
            Detail::AttachToNewObject(owner, Detail::kComponentType<TConcrete>, typeid(TConcrete));
        if (!name.empty()) // The new object is named after the class already.
            component.Object().SetName(name);
        Detail::AwakenComponent(component);
        return static_cast<TConcrete&>(component);
    });
}

} // namespace Corvanta::DependencyContainerExtensions

/// The same helpers, under the name that the game's own installers use for them.
namespace Corvanta::InjectionContainerExtensions {

using DependencyContainerExtensions::RegisterInstance;
using DependencyContainerExtensions::RegisterSingleton;
using DependencyContainerExtensions::RegisterSingletonFromComponentInNewTemplate;
using DependencyContainerExtensions::RegisterSingletonFromInstance;
using DependencyContainerExtensions::RegisterSingletonFromNewComponentOnNewSceneObject;

} // namespace Corvanta::InjectionContainerExtensions

/// Injects an object that exists already.
namespace Corvanta::InjectionObjectExtensions {

template <typename T>
T& InjectFromProjectContext(T& instance) {
    Engine::Current().ProjectContainer().Inject(instance);
    return instance;
}

template <typename T>
T& InjectFromSceneContext(T& instance, Scene scene) {
    scene.SceneContainer().Inject(instance);
    return instance;
}

template <std::derived_from<Component> T>
T& InjectFromSceneContext(T& component) {
    component.Object().Services().Inject(component);
    return component;
}

} // namespace Corvanta::InjectionObjectExtensions

namespace Corvanta::LumoraDependencyResolver {

template <typename T>
T& Get() {
    return Engine::Current().ProjectContainer().Resolve<T>();
}

} // namespace Corvanta::LumoraDependencyResolver
