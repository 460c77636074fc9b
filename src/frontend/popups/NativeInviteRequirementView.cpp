#include "frontend/popups/NativeInviteRequirementView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "engine/input/InputSystem.h"
#include "engine/widgets/Selectable.h"
#include "hud/HudView.h"
#include "multiplayer/invites/NativeInviteManager.h"
#include "ui/navigation/CorvantaInputUtils.h"

namespace Corvanta {
namespace {

void SelectObject(SceneObject object) {
    if (Selectable* control = object ? object.GetComponent<Selectable>() : nullptr)
        control->Select();
}

} // namespace

CORVANTA_COMPONENT(NativeInviteRequirementView)

void NativeInviteRequirementView::Construct(NativeInviteManager& invites, HudView& hud) {
    m_Invites = &invites;
    m_HudUI = &hud;
}

void NativeInviteRequirementView::Start() {
    m_Invites->ShowNeedLumoraPopUp.Add(this, &NativeInviteRequirementView::ShowNeedLumoraPopUp);
    m_Invites->ShowNeedInternetAndLumoraPopUp.Add(
        this, &NativeInviteRequirementView::ShowNeedInternetAndLumoraPopUp);
    OnClick("ConfirmButton", [this] { OnConfirmButtonPressed(); });
    OnClick("CancelButton", [this] { HidePanel(); });
}

void NativeInviteRequirementView::OnDestroyed() {
    if (!m_Invites)
        return;
    m_Invites->ShowNeedLumoraPopUp.Remove(this, &NativeInviteRequirementView::ShowNeedLumoraPopUp);
    m_Invites->ShowNeedInternetAndLumoraPopUp.Remove(
        this, &NativeInviteRequirementView::ShowNeedInternetAndLumoraPopUp);
}

void NativeInviteRequirementView::ShowNeedLumoraPopUp() {
    ShowPanel();
    UI().ShowSceneObject("NeedLumoraText", true);
    UI().ShowSceneObject("NeedInternetLumoraText", false);
    UI().ShowSceneObject("ConfirmButton", true);
    UI().SetTextLocKey("CancelButtonLabel", LocKeys::General::BUTTON_CANCEL);
    SelectObject(UI().GetObject("CancelButton"));
    CorvantaInputUtils::CreateHorizontalNavigationForSelectables(
        {UI().GetObject("CancelButton").GetComponent<Selectable>(),
         UI().GetObject("ConfirmButton").GetComponent<Selectable>()});
}

void NativeInviteRequirementView::ShowNeedInternetAndLumoraPopUp() {
    ShowPanel();
    UI().ShowSceneObject("NeedInternetLumoraText", true);
    UI().ShowSceneObject("NeedLumoraText", false);
    UI().ShowSceneObject("ConfirmButton", false);
    UI().SetTextLocKey("CancelButtonLabel", LocKeys::General::BUTTON_OK);
    SelectObject(UI().GetObject("CancelButton"));
}

void NativeInviteRequirementView::OnConfirmButtonPressed() {
    HidePanel();
    ExitGameRequested();
}

void NativeInviteRequirementView::ShowPanel() {
    Object().SetAsLastSibling();
    UI().ShowSceneObject("Panel", true);
    m_IsPopupOpen = true;
}

void NativeInviteRequirementView::HidePanel() {
    UI().ShowSceneObject("Panel", false);
    m_IsPopupOpen = false;
    if (Selectable* tickets = m_HudUI->GetDestinationCardsButton())
        tickets->Select();
}

// A gamepad must not wander off to the table while the popup asks.
void NativeInviteRequirementView::Update() {
    if (!m_IsPopupOpen || !ScriptingDefineChecker::IsVlwUseController())
        return;
    const SceneObject selected = InputSystem::Current().Navigation.Selected();
    if (selected != UI().GetObject("ConfirmButton") && selected != UI().GetObject("CancelButton"))
        SelectObject(UI().GetObject("CancelButton"));
}

} // namespace Corvanta
