/*
 * Registers the binding managers of the two connection popups under their own names, then the view
 * and the manager.
 */
#include "hud/ConnectionBindings.h"

#include "multiplayer/connection/InGameConnectionManager.h"
#include "multiplayer/connection/InGameConnectionView.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

void InstallConnectionBindings(Container& container, SceneObject root) {
    // The name of the scene object doubles as the id of its binding, so the two must change
    // together.
    for (const BindingId id : {BindingId("ReconnectingUI"), BindingId("ConnectionPopupUI")})
        container.BindInstance<BindingManager>(*Weak(root.Find(id.Text).GetComponent<BindingManager>()))
            .WithId(id);
    container.Bind<InGameConnectionView>().AlsoAs<IInGameConnectionView>();
    container.Bind<InGameConnectionManager>().Eager();
}

} // namespace Corvanta
