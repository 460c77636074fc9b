#include "frontend/popups/MessagePopup.h"

#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "frontend/stack/FrontEndController.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

void MessagePopup::Construct(Named<UITools::BindingManager, kType> ui, SFXController& sfx,
                             ICorvantaInput& input) {
    m_BindingManager = &ui.Value;
    m_SfxController = &sfx;
    m_Input = &input;
}

void MessagePopup::OnEnter() {
    FrontEndViewState::OnEnter();
    m_SfxController->Play("SFX_PopUpOpen");
    m_Pages.emplace_back();
    Show(Current());
    if (ScriptingDefineChecker::IsVlwUseController())
        RegisterAction(QVTInputAction::MessagePopup_Back, [this] { OnBackButtonPressed(); });
}

void MessagePopup::Show(const Page& page) {
    UI().ShowSceneObject("Panel", true);
    UI().SetTextLocKey("Title", page.Title);
    UI().SetTextLocField("Message", page.Body, page.BodyParameters);
    UI().ShowSceneObject("SubcontainerTextParent", page.SubText.has_value());
    UI().SetTextLocKey("SubcontainerText", page.SubText.value_or(""));
    UI().ShowSceneObject("ConfirmButton", page.Confirm.IsShown);
    UI().SetTextLocKey("ConfirmButtonLabel", page.Confirm.Label);
    UI().ShowSceneObject("CancelButton", page.Cancel.IsShown);
    UI().ShowSceneObject("CloseButton", page.Cancel.IsShown && !ScriptingDefineChecker::IsVlwUseController());
    UI().SetTextLocKey("CancelButtonLabel", page.Cancel.Label);
    UI().SetButtonCallback("ConfirmButton", [this] { Close(Current().Confirm.OnClick); });
    UI().SetButtonCallback("CancelButton", [this] { Close(Current().Cancel.OnClick); });
    UI().SetButtonCallback("CloseButton",
                           [this] { Close(Current().IsCloseOnly ? Action() : Current().Cancel.OnClick); });
}

// The action is copied first: it may push this popup again, which starts a new page.
void MessagePopup::Close(Action action) {
    Controller().PopState(kType);
    if (action)
        action();
}

MessagePopup& MessagePopup::WithTitle(std::string term) {
    UI().SetTextLocKey("Title", term);
    Current().Title = std::move(term);
    return *this;
}

MessagePopup& MessagePopup::WithBodyText(std::string term, TermParameters parameters) {
    UI().SetTextLocField("Message", term, parameters);
    Current().Body = std::move(term);
    Current().BodyParameters = std::move(parameters);
    return *this;
}

MessagePopup& MessagePopup::WithSubContainerText(std::string term) {
    Current().SubText = std::move(term);
    Show(Current());
    return *this;
}

MessagePopup& MessagePopup::WithConfirmButton(Action action) {
    Current().Confirm.IsShown = true;
    Current().Confirm.OnClick = std::move(action);
    Show(Current());
    SelectButton(true);
    return *this;
}

MessagePopup& MessagePopup::WithConfirmButtonLabel(std::string term) {
    Current().Confirm.Label = std::move(term);
    UI().SetTextLocKey("ConfirmButtonLabel", Current().Confirm.Label);
    return *this;
}

MessagePopup& MessagePopup::WithCancelButton(Action action, bool differentCloseAction) {
    Current().Cancel.IsShown = true;
    Current().Cancel.OnClick = std::move(action);
    Current().IsCloseOnly = differentCloseAction;
    Show(Current());
    if (!Current().Confirm.IsShown)
        SelectButton(false);
    return *this;
}

MessagePopup& MessagePopup::WithCancelButtonLabel(std::string term) {
    Current().Cancel.Label = std::move(term);
    UI().SetTextLocKey("CancelButtonLabel", Current().Cancel.Label);
    return *this;
}

MessagePopup& MessagePopup::SelectButton(bool isConfirm) {
    m_Input->SelectSceneObject(UI().GetObject(isConfirm ? "ConfirmButton" : "CancelButton"));
    return *this;
}

void MessagePopup::OnUpdate() {
    FrontEndViewState::OnUpdate();
    if (m_SuspendedState)
        m_SuspendedState->OnUpdate();
}

void MessagePopup::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    Controller().PopState(kType);
}

void MessagePopup::OnExit() {
    FrontEndViewState::OnExit();
    if (!m_Pages.empty())
        m_Pages.pop_back();
    // A page still below keeps the popup, and with it the gamepad's way back.
    if (!m_Pages.empty())
        return;
    UI().ShowSceneObject("Panel", false);
    if (ScriptingDefineChecker::IsVlwUseController())
        UnregisterAction(QVTInputAction::MessagePopup_Back);
}

// The same popup may lie below: it shows its own page again.
void MessagePopup::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    Show(Current());
    TryBringOnTop();
    if (ScriptingDefineChecker::IsVlwUseController())
        SelectButton(Current().Confirm.IsShown);
}

} // namespace Corvanta
