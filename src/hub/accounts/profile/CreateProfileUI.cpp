/*
 * Drives the widgets of the first-time profile screen through a BindingManager and reports confirm
 * and edit presses as events. Changes to the field refresh the confirm button and hide the last
 * error. Consoles take a separate path, with a fixed name and no avatar editing.
 */
#include "hub/accounts/profile/CreateProfileUI.h"

#include "engine/widgets/InputField.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {
namespace {

bool IsConsole() {
    return LumoraScriptingDefineChecker::IsTargetingConsolePlatform();
}

} // namespace

CORVANTA_COMPONENT(CreateProfileUI)

UITools::BindingManager& CreateProfileUI::UI() const {
    // The object has to carry a BindingManager, as the result is dereferenced without a test.
    return *Object().GetComponent<UITools::BindingManager>();
}

void CreateProfileUI::OnCreated() {
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmButtonPressedCB(); });
    UI().SetButtonCallback("EditAvatarButton", [this] {
        if (!IsConsole())
            m_OnEditAvatarButtonPressed.Invoke();
    });
    // Enter in the name submits, as the confirm button does, while there is a name to submit.
    if (auto* field = UI().GetObject("NameInputField").GetComponent<InputField>())
        field->OnSubmitted.Add(this, [this](const std::string& name) {
            if (!name.empty())
                OnConfirmButtonPressedCB();
        });
    UI().SetInputFieldOnValueChangedCallback("NameInputField", [this](const std::string&) {
        EvaluateConfirmButton();
        // An error belongs to the name that caused it, so any edit hides it. Callers that set both
        // name and error must set the error last.
        SetBadWordErrorText(false);
    });
    if (IsConsole())
        ShowEditAvatarButton(false);
    ShowUI(false);
}

void CreateProfileUI::ShowUI(bool isShow) {
    UI().ShowSceneObject("Panel", isShow);
    SetBadWordErrorText(false);
    EvaluateConfirmButton();
}

void CreateProfileUI::Dispose() {
    LumoraUIBase::Dispose();
}

void CreateProfileUI::SetDisplayName(const std::optional<std::string>& displayName) {
    UI().SetInputField("NameInputField", displayName.value_or(""));
    EvaluateConfirmButton();
}

void CreateProfileUI::SetBadWordErrorText(bool isBadWord, std::string_view errorTerm) {
    // The key is set only when the error is shown; an empty term falls back to the invalid-name
    // text.
    if (isBadWord)
        UI().SetTextLocKey("ErrorText", errorTerm.empty() ? kInvalidNameTerm : errorTerm);
    UI().ShowSceneObject("ErrorText", isBadWord);
}

void CreateProfileUI::ShowNeedsParent(bool isNeeded) {
    UI().SetTextLocKey("BodyText", isNeeded ? "Lumora/NameEntry/BodyNeedsParent" : "Lumora/NameEntry/Body");
}

void CreateProfileUI::SetAvatar(const std::string& avatarId, const Sprite& avatar) {
    UI().SetSprite("AvatarImage", avatar);
    // Kept so that a confirm can report which avatar was last shown.
    m_AvatarId = avatarId;
}

void CreateProfileUI::ShowEditAvatarButton(bool isShow) {
    // On consoles a request to show is turned into a hide, so a caller need not know the platform.
    UI().ShowSceneObject("EditAvatarButton", isShow && !IsConsole());
}

void CreateProfileUI::EvaluateConfirmButton() {
    if (IsConsole()) {
        // The field is locked instead, and the confirm button is left untouched by the early
        // return.
        UI().GetObject("NameInputField").SetInteractable(false);
        return;
    }
    UI().SetButtonInteractable("ConfirmButton", !UI().GetInputField("NameInputField").value_or("").empty());
}

void CreateProfileUI::OnConfirmButtonPressedCB() {
    m_OnConfirmButtonPressed.Invoke(UI().GetInputField("NameInputField").value_or(""),
                                    m_AvatarId.value_or(std::string(kDefaultAvatarId)));
}

} // namespace Corvanta::VLW::Hub
