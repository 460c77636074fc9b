#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"
#include "ui/input/actions/QVTInputAction.h"

namespace Corvanta {

class CorvantaInputManager;
class Image;
struct InputAction;

/// Shows which button performs an action. It shows nothing in the editions without a gamepad.
///
/// Fields: `action`; `fallback`, shown in its place; `showOnlyWhenResponding`, while the action's map is on;
/// `targetNavigable` and `targetNavigableProvider`, while that is selected or owns the navigation.
class CorvantaInputIndicator : public Component {
public:
    void Construct(CorvantaInputManager* input) { m_Input = input; }

    void SetInputAction(QVTInputAction action);
    QVTInputAction GetInputAction() const { return m_Action; }
    std::string PrintInputConfig() const;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { Refresh(); }

    /// Tells whether there is something to show.
    virtual bool ReloadIndicator() = 0;
    virtual void UpdateIndicatorVisibility(bool isVisible) = 0;

    CorvantaInputManager* m_Input = nullptr;
    const InputAction* m_InputAction = nullptr;

private:
    void Refresh();
    bool IsWanted() const;

    QVTInputAction m_Action = QVTInputAction::Submit;
    SceneObject m_FallbackSceneObject, m_TargetNavigable, m_TargetNavigableProvider;
    bool m_ShowOnlyWhenResponding = false;
};

/// The prompt as a picture; the kit's `ButtonPrompt`.
///
/// Fields: `icon`, and `applyTextureNativeSize`.
class CorvantaInputIndicatorIcon : public CorvantaInputIndicator {
public:
    /// The picture to show until a gamepad is plugged in.
    Sprite GetDefaultSprite() const;

protected:
    void ReadFields(const Fields& fields) override;
    bool ReloadIndicator() override;
    void UpdateIndicatorVisibility(bool isVisible) override;

private:
    Weak<Image> m_IndicatorIcon;
    bool m_ApplyTextureNativeSize = false;
};

} // namespace Corvanta
