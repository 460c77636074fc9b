/*
 * Connects components to the `Lifecycle`, which is told of each change of state, and keeps the
 * registry in which classes are found by name. Adding a component attaches it first; awakening
 * then injects it before it is admitted.
 */
#include "engine/scene/Component.h"

#include "core/Log.h"
#include "engine/qt/Lifecycle.h"
#include "engine/scene/Hooks.h"

#include <boost/core/demangle.hpp>

namespace Corvanta {
namespace {

auto& Registry() {
    // Local to the function, because classes register during static initialisation, whose order
    // across source files is unspecified.
    static std::map<std::string, const Detail::ComponentType*, std::less<>> types;
    return types;
}

} // namespace

void Component::SetEnabled(bool isEnabled) {
    // The new value is stored before the refresh, and setting the same value again does nothing.
    if (std::exchange(m_IsEnabled, isEnabled) != isEnabled)
        Lifecycle::Current().Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return m_IsEnabled && !m_IsEnded && m_Object && m_Object.IsActiveInHierarchy();
}

void Component::Destroy() {
    Lifecycle::Current().DestroyLater(*this);
}

Task<> Component::StartRoutine(Task<> routine) {
    // Drops finished routines, so that the list does not grow with every start.
    std::erase_if(m_Routines, std::mem_fn(&Task<>::IsDone));
    m_Routines.push_back(routine);
    return routine;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine started while these stop cannot disturb the loop.
    for (const Task<>& routine : std::exchange(m_Routines, {}))
        routine.Stop();
}

bool Detail::RegisterComponent(std::string_view name, const ComponentType& type) {
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error(fmt::format("Two components are named {0}", name));
    return true;
}

Component& Detail::AttachComponent(SceneObject object, const ComponentType& type) {
    return Lifecycle::Current().Attach(SceneNode::Of(object), type);
}

void Detail::AwakenComponent(Component& component) {
    Lifecycle::Current().Inject(component);
    Lifecycle::Current().Admit({&component});
}

const Detail::ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::string ClassNameOf(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    // "Game::Door" becomes "Door". Without a colon, `npos + 1` wraps to 0 and the whole name is
    // kept.
    return name.substr(name.rfind(':') + 1);
}

void ReportFailedHook(const Component& component, std::exception_ptr exception) {
    const SceneObject object = component.Object();
    Log::Mistake(fmt::format("{0} on \"{1}\" failed: {2}", ClassNameOf(typeid(component)),
                             object ? object.Name() : "", MessageOf(exception)));
}

} // namespace Corvanta
