#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

class Fields;

/// Behaviour that sits on a scene object, which owns it. Others hold it through `Weak`.
///
/// A component made from a template reads its fields, is injected (`Construct`, as for any service) and
/// then gets its hooks. An exception from a hook is logged and does not stop the frame.
class Component : public TaskOwner {
public:
    SceneObject Object() const;

    bool IsEnabled() const;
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
};

} // namespace Corvanta

/// Lets templates name a component class. Put it in the class's source file, inside its namespace.
#define CORVANTA_COMPONENT(Class)
