/*
 * Draws the bar of button prompts and the single prompts on it. The bar creates an item for each
 * mapping, lets the item set itself up, and keeps it in a map by action so that later label and
 * visibility changes can find it. An item looks up its input action by name, shows the label and
 * one or two pictures, and then follows control scheme and action map events. A visibility
 * override takes precedence over those events until it is reset.
 */
#include "hub/core/input/LumoraInputActionKeyBarUI.h"

#include "core/Log.h"
#include "engine/text/Localisation.h"
#include "hub/core/ui/HubUIFactory.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::Lumora::Inputs {

CORVANTA_COMPONENT(LumoraInputActionKeyBarUI)
CORVANTA_COMPONENT(LumoraInputActionKeyIconItemUI)

UITools::BindingManager& LumoraInputActionKeyBarUI::UI() const {
    // The result is dereferenced unchecked, so the bar's object must carry a BindingManager.
    return *Object().GetComponent<UITools::BindingManager>();
}

void LumoraInputActionKeyBarUI::ShowIconBar(bool isShow) {
    UI().ShowSceneObject("IconBar", isShow);
}

void LumoraInputActionKeyBarUI::ClearAllKeyBarItems() {
    for (const SceneObject& child : UI().GetObject("InputActionParent").Children())
        child.Destroy();
    // The map holds plain pointers to items under the parent destroyed above, so it is emptied
    // with them; otherwise a later override would reach a destroyed item.
    m_ActiveKeyItems.clear();
}

void LumoraInputActionKeyBarUI::AddNewInputActionKeyItem(const InputActionMappingData& mapping,
                                                         std::string_view labelOverride) {
    // Both halves of a pair may come as mappings of their own. If A linked to B was added first,
    // the mapping of B linked to A finds A in the map and stops here. Single prompts skip this
    // test.
    if (mapping.m_IsDoubleIcon && (m_ActiveKeyItems.contains(mapping.m_InputActionName) ||
                                   (mapping.m_LinkedLumoraInputAction &&
                                    m_ActiveKeyItems.contains(*mapping.m_LinkedLumoraInputAction))))
        return;
    auto* item = VLW::Hub::HubUIFactory::InstantiateUIAndInject<LumoraInputActionKeyIconItemUI>(
        UI().GetObject("InputActionParent"));
    if (!item)
        return;
    item->Init(mapping, m_LumoraControllerInputSupport, labelOverride);
    m_ActiveKeyItems[mapping.m_InputActionName] = item;
    RebuildLayout();
}

void LumoraInputActionKeyBarUI::OverrideInputActionKeyItemLabel(LumoraInputAction action,
                                                                std::string_view term) {
    // An action without a prompt on the bar is ignored.
    if (auto found = m_ActiveKeyItems.find(action); found != m_ActiveKeyItems.end()) {
        found->second->OverrideLabel(term);
        RebuildLayout();
    }
}

void LumoraInputActionKeyBarUI::OverrideInputActionKeyItemVisibility(LumoraInputAction action,
                                                                     bool isVisible) {
    if (auto found = m_ActiveKeyItems.find(action); found != m_ActiveKeyItems.end()) {
        found->second->OverrideVisibility(isVisible);
        found->second->Object().SetActive(isVisible);
        // Switching the object on or off changes which items take up room, so the row is laid out
        // again.
        RebuildLayout();
    }
}

void LumoraInputActionKeyBarUI::RebuildLayout() {
    UI().RebuildLayout("InputActionParent");
}

void LumoraInputActionKeyBarUI::BringToFront() {
    Object().SetAsLastSibling();
}

UITools::BindingManager& LumoraInputActionKeyIconItemUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void LumoraInputActionKeyIconItemUI::Init(const InputActionMappingData& mapping,
                                          ILumoraControllerInputSupport* controllerInputSupport,
                                          std::string_view labelTermOverride) {
    m_LumoraControllerInputSupport = controllerInputSupport;
    m_InputActionMappingData = mapping;
    const std::string name = ToString(mapping.m_InputActionName);
    InputAction* action = controllerInputSupport ? controllerInputSupport->FindInputAction(name) : nullptr;
    m_IconSprites.clear();
    SetLabel(mapping.m_LocKey, labelTermOverride);
    // This has to be set before SetIcon, which hides both pictures while there is no action. A
    // null support also ends up here with a null action.
    m_InputAction = action;
    SetIcon();
    if (!action) {
        Log::Error("InputActionKeyIconItem::Start: Failed to find an InputAction for [" + name + "]");
        return;
    }
    // Reached only with an action found, hence with a non-null support. OnDestroyed tests the same
    // two things before it unsubscribes.
    controllerInputSupport->ControlSchemeChangedEvent.Add(
        this, &LumoraInputActionKeyIconItemUI::OnControlSchemeChanged);
    controllerInputSupport->InputActionMapChanged.Add(this,
                                                      &LumoraInputActionKeyIconItemUI::OnActionMapChanged);
    // The map may already be on when the item is made, as in SetBarForState, so the starting state
    // is read and not awaited from an event.
    m_IsActionMapActive = controllerInputSupport->IsActionMapEnabled(ActionMapNameOf(mapping.m_ViewState));
}

void LumoraInputActionKeyIconItemUI::SetLabel(std::string_view locKey, std::string_view labelTermOverride) {
    const std::string term = PromptLabelTerm(locKey, labelTermOverride);
    // A term unknown to the localisation leaves the label text as it was.
    if (!Localisation::HasTerm(term)) {
        Log::Info("No loc key found for [" + term + "] in Lumora locs");
        return;
    }
    UI().SetTextLocKey("ActionLabelText", term);
}

void LumoraInputActionKeyIconItemUI::OverrideLabel(std::string_view labelTermOverride) {
    if (!labelTermOverride.empty())
        SetLabel(labelTermOverride);
}

void LumoraInputActionKeyIconItemUI::OverrideVisibility(bool isVisible) {
    // While this is set, SetIcon and UpdateVisibility return at once, so scheme and map events do
    // not undo the choice.
    m_IsVisibilityOverriden = true;
    const bool isDouble = m_InputActionMappingData && m_InputActionMappingData->m_IsDoubleIcon;
    UI().ShowSceneObject("ActionLabelText", isVisible);
    UI().ShowSceneObject("ActionImage", isVisible && !isDouble);
    UI().ShowSceneObject("ActionImageDouble", isVisible && isDouble);
}

void LumoraInputActionKeyIconItemUI::ResetVisibilityOverride() {
    // Cleared first, since SetIcon does nothing while the override is on.
    m_IsVisibilityOverriden = false;
    SetIcon();
}

Sprite LumoraInputActionKeyIconItemUI::PictureOf(LumoraInputAction action) {
    const std::string name = ToString(action);
    if (const auto cached = m_IconSprites.find(name); cached != m_IconSprites.end())
        return cached->second;
    InputAction* found =
        m_LumoraControllerInputSupport ? m_LumoraControllerInputSupport->FindInputAction(name) : nullptr;
    const Sprite picture = found ? m_LumoraControllerInputSupport->GetSpriteForInputAction(found) : Sprite();
    // An empty picture is cached too, so a name that was not found is not looked up again until
    // Init or OnDestroyed clears the cache.
    m_IconSprites[name] = picture;
    return picture;
}

// Without a controller action the scheme is never asked: the null support cannot tell it.
bool LumoraInputActionKeyIconItemUI::ArePicturesShown() const {
    return m_InputAction &&
           m_LumoraControllerInputSupport->GetCurrentControlScheme() == QVTControlScheme::Gamepad;
}

void LumoraInputActionKeyIconItemUI::ShowPictures(bool isShown) {
    // At most one of the two image objects is shown, chosen by the mapping. Callers check that
    // there is a mapping before they come here.
    const bool isDouble = m_InputActionMappingData->m_IsDoubleIcon;
    UI().ShowSceneObject("ActionImage", isShown && !isDouble);
    UI().ShowSceneObject("ActionImageDouble", isShown && isDouble);
}

void LumoraInputActionKeyIconItemUI::SetIcon() {
    if (m_IsVisibilityOverriden || !m_InputActionMappingData)
        return;
    if (!m_InputAction)
        return ShowPictures(false);
    const InputActionMappingData& mapping = *m_InputActionMappingData;
    if (mapping.m_IsDoubleIcon) {
        UI().SetSprite("ActionImageDoubleLeft", PictureOf(mapping.m_InputActionName));
        if (mapping.m_LinkedLumoraInputAction)
            UI().SetSprite("ActionImageDoubleRight", PictureOf(*mapping.m_LinkedLumoraInputAction));
    } else {
        UI().SetSprite("ActionImage", PictureOf(mapping.m_InputActionName));
    }
    ShowPictures(ArePicturesShown());
}

void LumoraInputActionKeyIconItemUI::UpdateVisibility() {
    if (m_IsVisibilityOverriden || !m_InputActionMappingData)
        return;
    ShowPictures(ArePicturesShown() && m_IsActionMapActive);
}

void LumoraInputActionKeyIconItemUI::OnControlSchemeChanged(QVTControlScheme scheme) {
    if (scheme != QVTControlScheme::Gamepad)
        return;
    SetIcon();
    // SetIcon goes by the scheme alone; this second step hides the pictures again if the action's
    // map is off.
    UpdateVisibility();
}

void LumoraInputActionKeyIconItemUI::OnActionMapChanged(bool isEnabled, std::string actionMapName) {
    // The event reports maps of other screens as well, so only the one named after this mapping's
    // state counts.
    if (!m_InputActionMappingData || actionMapName != ActionMapNameOf(m_InputActionMappingData->m_ViewState))
        return;
    m_IsActionMapActive = isEnabled;
    UpdateVisibility();
}

void LumoraInputActionKeyIconItemUI::OnDestroyed() {
    if (m_InputAction && m_LumoraControllerInputSupport) {
        m_LumoraControllerInputSupport->ControlSchemeChangedEvent.RemoveAll(this);
        m_LumoraControllerInputSupport->InputActionMapChanged.RemoveAll(this);
    }
    m_InputAction = nullptr;
    m_IconSprites.clear();
}

} // namespace Corvanta::Lumora::Inputs
