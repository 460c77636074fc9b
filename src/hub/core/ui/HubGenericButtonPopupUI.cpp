#include "hub/core/ui/HubGenericButtonPopupUI.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(HubGenericButtonPopupUI)
CORVANTA_COMPONENT(HubPushNotificationPopupUI)

UITools::BindingManager& HubGenericButtonPopupUI::UI() const {
    return *Object().GetComponent<UITools::BindingManager>();
}

void HubGenericButtonPopupUI::OnCreated() {
    SetUp();
}

// A popup made under a panel that is hidden is created only once it is first shown, which may be by its
// own opening: it is set up then, and its creation afterwards hides nothing that the opening showed.
void HubGenericButtonPopupUI::SetUp() {
    if (std::exchange(m_IsSetUp, true))
        return;
    HubPopupBase::OnCreated();
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmButtonPressedCB(); });
    UI().SetButtonCallback("CancelButton", [this] { OnCancelButtonPressedCB(); });
    UI().SetButtonCallback("ExitButton", [this] { OnExitButtonPressedCB(); });
}

void HubGenericButtonPopupUI::SetTerm(std::string_view id, const std::string& term,
                                      const OrderedMap<std::string, std::string>& parameters) {
    // An empty term hides its element, which keeps what it showed last.
    if (!term.empty())
        UI().SetTextLocField(id, term, parameters);
}

void HubGenericButtonPopupUI::Open(const LumoraPopupArgs& args) {
    SetUp();
    if (IsOpen()) {
        Log::Info("HubGenericButtonPopupUI: Another popup is open. Closing current popup");
        Close();
    }
    m_PopupName = args.PopupName();
    Object().SetAsLastSibling();
    for (const std::string_view button : {"ConfirmButton", "CancelButton", "ExitButton"})
        UI().SetButtonInteractable(button, true);

    OnCloseButtonPressed = args.OnCloseButtonPressed;
    m_OnConfirmButtonPressed = args.OnConfirmButtonPressed;
    m_OnCancelButtonPressed = args.OnCancelButtonPressed;

    SetTerm("TitleText", args.TitleTerm, args.TitleParameters);
    SetTerm("BodyText", args.BodyTerm, args.BodyParameters);
    SetTerm("CancelButtonText", args.CancelButtonTerm, {});
    SetTerm("ConfirmButtonText", args.ConfirmButtonTerm, {});
    UI().ShowSceneObject("TitleText", !args.TitleTerm.empty());
    UI().ShowSceneObject("BodyText", !args.BodyTerm.empty());
    UI().ShowSceneObject("CancelButton", !args.CancelButtonTerm.empty());
    UI().ShowSceneObject("ConfirmButton", !args.ConfirmButtonTerm.empty());
    // Every popup can be closed: without buttons it keeps its exit.
    const bool hasButtons = !args.CancelButtonTerm.empty() || !args.ConfirmButtonTerm.empty();
    UI().ShowSceneObject("ExitButton", args.ShowExitButton || !hasButtons);
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform()) {
        RegisterDirectControllerActions();
        SelectConfirmButtonNextFrame();
    }
    ShowUI(true);
}

void HubGenericButtonPopupUI::RegisterDirectControllerActions() {
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::GenericPopup_Back), this,
            [this](const InputContext&) { OnExitButtonPressedCB(); });
}

void HubGenericButtonPopupUI::UnregisterDirectControllerActions() {
    if (m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->UnregisterActionCallback(
            ToString(LumoraInputAction::GenericPopup_Back), this);
}

// The button shows only once the frame has laid it out.
Task<> HubGenericButtonPopupUI::SelectConfirmButtonNextFrame() {
    co_await NextFrame();
    if (m_LumoraControllerInputSupport && IsOpen())
        m_LumoraControllerInputSupport->SelectSceneObject(UI().GetObject("ConfirmButton"));
}

void HubGenericButtonPopupUI::Close() {
    if (!IsOpen())
        return;
    m_PopupName.clear();
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform()) {
        UnregisterDirectControllerActions();
        if (m_LumoraControllerInputSupport)
            m_LumoraControllerInputSupport->SelectSceneObject({});
    }
    ShowUI(false);
}

// The popup closes first, so that the action may open it again.
void HubGenericButtonPopupUI::Press(std::string_view logLine, std::string_view sound, Action action) {
    Log::Info(std::string(logLine));
    PlaySfx(sound);
    Close();
    Invoke(action);
}

void HubGenericButtonPopupUI::OnConfirmButtonPressedCB() {
    Press("HubGenericPopupUI: OnConfirmButtonPressedCB", "Hub_Button_Positive", m_OnConfirmButtonPressed);
}

void HubGenericButtonPopupUI::OnCancelButtonPressedCB() {
    Press("HubGenericPopupUI: OnCancelButtonPressedCB", "Hub_Button_Negative", m_OnCancelButtonPressed);
}

// The base's back handling hides the popup, so the closing that follows finds it closed and keeps the
// last name.
void HubGenericButtonPopupUI::OnExitButtonPressedCB() {
    OnBackButtonPressedCB();
    Close();
    // Close found the popup closed already; the controller's back would outlive it.
    if (LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        UnregisterDirectControllerActions();
}

} // namespace Corvanta::VLW::Hub
