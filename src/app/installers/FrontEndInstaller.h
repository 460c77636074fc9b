#pragma once

#include "app/assets/FromAssetAddressExtension.h"
#include "core/Event.h"
#include "engine/scene/Scenes.h"

namespace Corvanta {

/// Fills the container of the menus. A menu's template is made when its screen first asks for it, by the
/// screen's type.
class FrontEndInstaller : public Installer {
public:
    static inline const std::string DefaultMainMenuTemplateName = "PF_MainMenu";

    /// For services that outlive the menus. One that comes late is not told, so it asks first.
    static inline bool HasFinishedInstalling = false;
    static inline Event<> OnInstallingComplete;

    void InstallBindings() override;

    /// The animated background, which has a winter dress.
    static std::string GetMainMenuTemplateName();

protected:
    void ReadFields(const Fields& fields) override;
    void OnDestroyed() override { HasFinishedInstalling = false; }

private:
    void BindFromAssetAddress();
    /// Each screen once, found by the stack through its type.
    void BindScreenStack();
    void BindHubBridge();
    template <typename Screen>
    void BindScreen();

    template <typename T>
    void BindTemplateFromAssetAddressWithId(BindingId id, const std::string& resourceId, SceneObject parent) {
        const auto make = [=](Container&) -> T& {
            const SceneObject menu = FromAssetAddressExtension::GetInstance(resourceId, parent);
            if (T* component = menu.GetComponent<T>())
                return *component;
            Detail::FailToFindComponent(menu, typeid(T));
        };
        SceneContainer().BindFactory<T>(make).WithId(id);
    }

    SceneObject m_CanvasParent, m_CanvasOverlayParent, m_AnimatedBackgroundContainer,
        m_StaticBackgroundParent;
};

} // namespace Corvanta
