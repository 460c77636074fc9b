#pragma once

#include "core/data/Strings.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// A view that sits beside the `BindingManager` of its template.
class BoundView : public Component {
public:
    BindingManager& UI() const { return *Weak(Object().GetComponent<BindingManager>()); }

protected:
    /// Binds a button for as long as this view lives.
    void OnClick(BindingManager::Id button, Action action) {
        UI().SetButtonCallback(button, WhileAlive(this, std::move(action)));
    }
};

/// Binds the first view of that type in or below `root`. Its scene injects it.
template <typename View>
auto BindView(Container& container, SceneObject root) {
    return container.BindInstance<View>(*Weak(root.GetComponentInChildren<View>(true))).InjectedBy(nullptr);
}

/// Scores past 999 get their thousands marked.
inline void SetNumber(BindingManager& bindings, BindingManager::Id id, int number) {
    bindings.SetTextField(id, Strings::WithThousands(number));
}

} // namespace Corvanta
