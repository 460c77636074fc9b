#include "app/assets/FromAssetAddressExtension.h"

#include "ui/bindings/BindingManager.h"

namespace Corvanta::FromAssetAddressExtension {
namespace {

SceneObject InstantiateNewObject(const Template& source, SceneObject parent) {
    const SceneObject menu = source.Instantiate(parent);
    menu.StretchOverParent();
    if (auto* bindings = menu.GetComponent<UITools::BindingManager>())
        for (const char* panel : {"Panel", "CreatingGamePanel", "LobbyPanel"})
            if (bindings->HasBinding(panel))
                bindings->ShowSceneObject(panel, false);
    return menu;
}

} // namespace

SceneObject GetInstance(std::string_view resourcePath, SceneObject parent) {
    const Template source = Assets::LoadTemplate(
        Assets::HasTemplate(resourcePath) ? resourcePath : resourcePath.substr(0, resourcePath.rfind('_')));
    // Each menu is found under its canvas by name, so none outlives the front-end scene and there is no
    // list of them to forget before a game loads.
    const SceneObject existing = parent.Find(source.Name());
    return existing ? existing : InstantiateNewObject(source, parent);
}

} // namespace Corvanta::FromAssetAddressExtension
