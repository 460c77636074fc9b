#pragma once

#include "engine/motion/Tween.h"
#include "rules/SouvenirType.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// Each kind in the set, from `Red` to `Purple`.
std::vector<SouvenirType> KindsIn(SouvenirType set);

/// One souvenir in the UI, which may be offered as a choice. Its template is "SouvenirIcon", 80 by 80.
class SouvenirIcon : public Component {
public:
    std::string NodeName; ///< The city that it belongs to, if any.
    bool IsVisible = true;

    /// Plain: neither highlighted nor a button.
    static SouvenirIcon& Create(const Template& source, SceneObject parent, SouvenirType type,
                                std::string cityId = "");

    void SetIcon(SouvenirType type, std::string cityId);
    void ShowHighlight(bool isShown) { m_BindingManager->ShowSceneObject("Highlight", isShown); }
    void SetCanvasGroupTransparency(float alpha) { Object().SetAlpha(alpha); }
    void FadeIn(float time) { Fade(true, time); }
    void FadeOut(float time) { Fade(false, time); }

    /// With no action it is no button.
    void SetButton(Action onClick);
    /// The one for a gamepad.
    Button& GetButton() const;
    void SetClickableButtonVisible(bool isVisible) {
        m_BindingManager->ShowSceneObject("SouvenirButton", isVisible);
    }
    void SetConsoleTooltipVisible(bool isVisible) {
        m_BindingManager->ShowSceneObject("ConsoleIcons", isVisible);
    }

protected:
    void ReadFields(const Fields&) override { m_BindingManager = Object().GetComponent<BindingManager>(); }
    void Update() override;

private:
    void Fade(bool isVisible, float time);

    Weak<BindingManager> m_BindingManager;
};

} // namespace Corvanta
