#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

class Fields;

namespace Detail {
struct ComponentType;
}

/// Behaviour that sits on a scene object, which owns it. Others hold it through `Weak`.
///
/// A component made from a template reads its fields, is injected (`Construct`, as for any service) and
/// then gets its hooks. An exception from a hook is recorded as a mistake and does not stop the frame.
class Component : public TaskOwner {
public:
    SceneObject Object() const { return m_Object; }

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const;

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Has `routine` stopped when the object is deactivated. Other tasks run on until it is destroyed.
    Task<> StartRoutine(Task<> routine);
    void StopAllRoutines();

protected:
    /// Takes the values that the template gives. Every component of that template exists by now.
    virtual void ReadFields(const Fields&) {}

    /// Once, when the object is first active in the hierarchy.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, before the first update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisabled() {}

    /// Only if `OnCreated` ran. The scene's services are still there.
    virtual void OnDestroyed() {}

private:
    friend class Lifecycle;

    SceneObject m_Object;
    const Detail::ComponentType* m_Type = nullptr;
    std::vector<Task<>> m_Routines;
    bool m_IsEnabled = true;

    // How far it has come.
    bool m_IsReady = false, m_IsCreated = false, m_IsStarted = false, m_IsEnded = false;
    bool m_IsRunning = false; ///< Between `OnEnabled` and `OnDisabled`.
    bool m_IsScheduled = false;
};

namespace Detail {

/// What the engine needs to make and run one class of component.
struct ComponentType {
    std::unique_ptr<Component> (*Create)();
    void (*Inject)(Container&, Component&);
    bool HasUpdates;
};

/// Most components have no update hooks, and then cost nothing in a frame.
template <typename T>
constexpr bool HasUpdates() {
    if constexpr (std::is_final_v<T>) {
        return true;
    } else {
        struct Probe : T {
            static constexpr bool InheritsBoth() {
                return requires(void (Component::*hook)()) {
                    hook = &Probe::Update;
                    hook = &Probe::LateUpdate;
                };
            }
        };
        return !Probe::InheritsBoth();
    }
}

template <typename T>
inline const ComponentType kComponentType{
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    [](Container& container, Component& component) { container.Inject(static_cast<T&>(component)); },
    HasUpdates<T>()};

bool RegisterComponent(std::string_view name, const ComponentType& type);

// The two halves of adding a component: it exists, and then it is injected and gets its hooks.
Component& AttachComponent(SceneObject object, const ComponentType& type);
void AwakenComponent(Component& component);

} // namespace Detail

template <typename T>
T& SceneObject::AddComponent() const {
    Component& component = Detail::AttachComponent(*this, Detail::kComponentType<T>);
    Detail::AwakenComponent(component);
    return static_cast<T&>(component);
}

} // namespace Corvanta

/// Lets templates name a component class. Put it in the class's source file, inside its namespace.
#define CORVANTA_COMPONENT(Class)                                                                            \
    [[maybe_unused]] static const bool kIs##Class##Registered =                                              \
        ::Corvanta::Detail::RegisterComponent(#Class, ::Corvanta::Detail::kComponentType<Class>);
