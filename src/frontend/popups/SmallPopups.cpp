#include "frontend/popups/SmallPopups.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "engine/system/Application.h"
#include "frontend/popups/ControllerReconnectManager.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/core/HubManagerSupplier.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

CORVANTA_COMPONENT(ControllerReconnectManager)

void QuitPopup::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("ConfirmButton", [this] { OnQuitButtonPressed(); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
}

void QuitPopup::OnQuitButtonPressed() {
    Application::Quit();
}

void Connect::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_Input = &input;
}

void Connect::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("ConfirmButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UI().ShowSceneObject("CloseButton", false);
        m_Input->SelectSceneObject(UI().GetObject("ConfirmButton"));
    }
}

void ControllerReconnectPopup::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_Input = &input;
}

void ControllerReconnectPopup::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("CancelButton", [this] { OnBackButtonPressed(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        m_Input->SelectSceneObject(UI().GetObject("CancelButton"));
        RegisterAction(QVTInputAction::ControllerReconnectPopup_Back, [this] { OnBackButtonPressed(); });
    }
}

void ControllerReconnectPopup::OnExit() {
    PanelViewState::OnExit();
    if (ScriptingDefineChecker::IsVlwUseController())
        UnregisterAction(QVTInputAction::ControllerReconnectPopup_Back);
}

void LumoraUpsellPopup::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("ConfirmButton",
                           [this] { Controller().ReplaceState(FrontEndViewStateType::Lumora); });
    UI().SetButtonCallback("BackButton", [this] { Close(); });
}

void LumoraPopup::OnEnter() {
    FrontEndViewState::OnEnter();
    // TODO: Open the hub's own screens once the hub is built; until then a notice says that it is not.
    Controller()
        .PushState<MessagePopup>()
        .WithTitle("Menus/Hub/Title")
        .WithBodyText("Menus/Hub/NotYet")
        .WithConfirmButtonLabel("General/Button/OK")
        .WithConfirmButton({});
    m_Hub->Get().ShowHub(VLW::Hub::HubTabType::Profile, [this] {
        if (Controller().TopStateType() == kType)
            Controller().PopState(kType);
    });
}

// The notice above has closed, and with it the hub.
void LumoraPopup::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    Controller().PopState(kType);
}

void LumoraPopup::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    Controller().PopState(kType);
}

void LumoraPopup::OnExit() {
    FrontEndViewState::OnExit();
    if (m_Hub->Get().IsHubOpen())
        m_Hub->Get().CloseHub();
}

} // namespace Corvanta
