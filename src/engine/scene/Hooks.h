#pragma once

#include "engine/scene/Component.h"

#include <exception>

// How the engine calls into game code: whatever that throws is recorded, and the frame goes on.

namespace Corvanta {

void ReportFailedHook(const Component& component, std::exception_ptr exception);

void CallHook(const Component& component, const auto& hook) {
    try {
        hook();
    } catch (...) {
        ReportFailedHook(component, std::current_exception());
    }
}

/// Calls `method` on each of the object's components that implement `Handler` and are active and enabled.
template <typename Handler, typename... Params>
void Notify(SceneObject object, void (Handler::*method)(Params...), const auto&... arguments) {
    if (object)
        for (Component* component : object.Components())
            if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsActiveAndEnabled())
                CallHook(*component, [&] { (handler->*method)(arguments...); });
}

/// The class's name without its namespaces.
std::string ClassNameOf(const std::type_info& type);

/// Null if no class has registered under that name.
const Detail::ComponentType* FindComponentType(std::string_view name);

} // namespace Corvanta
