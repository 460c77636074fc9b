#include "frontend/popups/SmallPopups.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/async/Wait.h"
#include "engine/system/Application.h"
#include "frontend/lobby/GameLobbyUIMenu.h"
#include "frontend/popups/ControllerReconnectManager.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "hub/core/HubManagerSupplier.h"
#include "hub/core/screens/HubViewManager.h"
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

void Connect::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input,
                        HubManagerSupplier& hub) {
    PanelViewState::Construct(ui);
    m_Input = &input;
    m_Hub = &hub;
}

void Connect::OnEnter() {
    PanelViewState::OnEnter();
    if (m_Hub->Get().WasSignedOutElsewhere()) {
        OpenTheHubInstead();
        return;
    }
    UI().SetButtonCallback("ConfirmButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("CloseButton", [this] { OnBackButtonPressed(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UI().ShowSceneObject("CloseButton", false);
        m_Input->SelectSceneObject(UI().GetObject("ConfirmButton"));
    }
}

// The stack is not changed while it enters a screen.
Task<> Connect::OpenTheHubInstead() {
    co_await NextFrame();
    if (Controller().TopStateType() != kType)
        co_return;
    Controller().PopState(kType);
    Controller().PushState(FrontEndViewStateType::Lumora);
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

void ConfirmGameSetup::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("ConfirmButton", [this] { Confirm(); });
}

void ConfirmGameSetup::Confirm() {
    Controller().PushState<GameLobbyUIMenu>().CreateGame(m_GameSetupInformation, m_LobbyVisibility, false);
}

void LumoraUpsellPopup::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("ConfirmButton",
                           [this] { Controller().ReplaceState(FrontEndViewStateType::Lumora); });
    UI().SetButtonCallback("BackButton", [this] { Close(); });
}

// The hub's sheet lies over the menus while it is open; this screen stands for it on the menus' stack.
void LumoraPopup::OnEnter() {
    FrontEndViewState::OnEnter();
    // Only from the top: the stack pops its top screen, which over this one would be another's.
    m_Hub->Get().ShowHub(VLW::Hub::HubTabType::Profile, [this] {
        if (Controller().TopStateType() == kType)
            Controller().PopState(kType);
    });
}

// The hub's own stack takes the back key while it shows a screen.
void LumoraPopup::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    const HubManager& hub = m_Hub->Get();
    if (!hub.IsHubOpen() || hub.ViewManager()->StackCount() == 0)
        Controller().PopState(kType);
}

void LumoraPopup::OnExit() {
    FrontEndViewState::OnExit();
    if (m_Hub->Get().IsHubOpen())
        m_Hub->Get().CloseHub();
}

} // namespace Corvanta
