/*
 * Decides whether a button prompt is visible and what it shows. Refresh looks the action up,
 * checks the conditions from the fields and only then has the subclass load its picture; the
 * outcome switches the prompt and, inverted, the fallback. It runs when the component is enabled,
 * when the action is set and, while the component is active, on four events of the input manager.
 */
#include "ui/input/prompts/CorvantaInputIndicator.h"

#include "core/data/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/actions/InputControl.h"
#include "ui/navigation/INavigable.h"

namespace Corvanta {

CORVANTA_COMPONENT(CorvantaInputIndicatorIcon)

void CorvantaInputIndicator::ReadFields(const Fields& fields) {
    fields.Read("action", m_Action);
    fields.Read("fallback", m_FallbackSceneObject);
    fields.Read("targetNavigable", m_TargetNavigable);
    fields.Read("targetNavigableProvider", m_TargetNavigableProvider);
    fields.Read("showOnlyWhenResponding", m_ShowOnlyWhenResponding);
}

void CorvantaInputIndicator::OnCreated() {
    // Without an input manager Refresh finds no action, so the fallback is what shows.
    if (!m_Input)
        return;
    // An inactive prompt can skip these events because OnEnabled refreshes it when it comes back.
    const auto refresh = [this](auto) {
        if (IsActiveAndEnabled())
            Refresh();
    };
    m_Input->EventSystemSelectionChangedEvent.Add(this, refresh);
    m_Input->ActiveNavigableProviderChangedEvent.Add(this, refresh);
    m_Input->InputActionMapChangedEvent.Add(this, refresh);
    m_Input->ControlSchemeChangedEvent.Add(this, refresh);
}

void CorvantaInputIndicator::SetInputAction(QVTInputAction action) {
    m_Action = action;
    Refresh();
}

void CorvantaInputIndicator::Refresh() {
    m_InputAction = m_Input ? m_Input->FindAction(m_Action) : nullptr;
    // The order matters: IsWanted dereferences m_InputAction and m_Input, which are both set once
    // an action was found, and ReloadIndicator changes the picture, so it is left out for an
    // unwanted prompt.
    const bool isVisible = m_InputAction && IsWanted() && ReloadIndicator();
    UpdateIndicatorVisibility(isVisible);
    if (m_FallbackSceneObject)
        m_FallbackSceneObject.SetActive(!isVisible);
}

bool CorvantaInputIndicator::IsWanted() const {
    if (m_ShowOnlyWhenResponding && !m_InputAction->IsEnabled())
        return false;
    if (m_TargetNavigable && !CorvantaInputManager::IsSelected(m_TargetNavigable))
        return false;
    return !m_TargetNavigableProvider ||
           m_TargetNavigableProvider.GetComponent<INavigableProvider>() == m_Input->ActiveNavigableProvider();
}

std::string CorvantaInputIndicator::PrintInputConfig() const {
    if (!m_InputAction || !m_InputAction->Control)
        return "";
    // The control's name is used twice: device Gamepad and control South give "Bindings:
    // Gamepad/South", then "Controls: South".
    return fmt::format("Bindings: {0}/{1}\nControls: {1}", m_InputAction->Control->Device,
                       m_InputAction->Control->Name);
}

void CorvantaInputIndicatorIcon::ReadFields(const Fields& fields) {
    CorvantaInputIndicator::ReadFields(fields);
    fields.Require("icon", m_IndicatorIcon);
    fields.Read("applyTextureNativeSize", m_ApplyTextureNativeSize);
}

Sprite CorvantaInputIndicatorIcon::GetDefaultSprite() const {
    if (!m_InputAction || !m_InputAction->Control)
        return {};
    const auto& provider = m_Input->InputIndicatorProvider();
    return provider.GetSpriteByName(provider.GetCurrentAsset().Name + "_" + m_InputAction->Control->Name);
}

bool CorvantaInputIndicatorIcon::ReloadIndicator() {
    const Sprite sprite =
        m_Input->GetCurrentGamepad() ? m_Input->GetSpriteForInputAction(m_InputAction) : GetDefaultSprite();
    m_IndicatorIcon->SetSprite(sprite);
    // A missing picture leaves the size as it was.
    if (sprite && m_ApplyTextureNativeSize)
        m_IndicatorIcon->Object().SetSize(sprite.Size());
    // False here hides the prompt and brings up the fallback.
    return bool(sprite);
}

void CorvantaInputIndicatorIcon::UpdateIndicatorVisibility(bool isVisible) {
    m_IndicatorIcon->Object().SetActive(isVisible);
}

} // namespace Corvanta
