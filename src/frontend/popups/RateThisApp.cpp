#include "frontend/popups/RateThisApp.h"

#include "app/services/RTAManager.h"

namespace Corvanta {

void RateThisApp::Construct(Named<UITools::BindingManager, kType> ui, RTAManager& rateApp) {
    PanelViewState::Construct(ui);
    m_RateAppController = &rateApp;
}

void RateThisApp::OnEnter() {
    PanelViewState::OnEnter();
    UI().SetButtonCallback("YesButton", [this] { OnEnjoyingYes(); });
    UI().SetButtonCallback("NoButton", [this] { OnEnjoyingNo(); });
    UI().SetButtonCallback("CloseButton", [this] { OnCloseButton(); });
    UI().SetButtonCallback("SubmitButton", [this] { OnImproveSubmit(); });
    UI().SetButtonCallback("ContinueButton", [this] { OnSubmittedContinue(); });
    UI().SetButtonCallback("RateButton", [this] { OnRateContinue(); });
    UI().ShowSceneObject("RTAQuery", true);
    m_RateAppController->SetRTAPopupShown();
}

void RateThisApp::ShowPage(const char* hidden, const char* shown) {
    UI().ShowSceneObject(hidden, false);
    UI().ShowSceneObject(shown, true);
}

void RateThisApp::OnEnjoyingYes() {
    ShowPage("RTAQuery", "RTARate");
    m_RateAppController->SetRTAPopupAcknowledged();
}

void RateThisApp::OnEnjoyingNo() {
    ShowPage("RTAQuery", "RTAImprove");
    m_RateAppController->SetRTAPopupAcknowledged();
}

void RateThisApp::OnImproveSubmit() {
    ShowPage("RTAImprove", "RTASubmitted");
}

void RateThisApp::OnRateContinue() {
    m_RateAppController->ShowStorePage();
    Close();
}

void RateThisApp::OnCloseButton() {
    UI().ShowSceneObject("Panel", false);
    Close();
}

void RateThisApp::OnExit() {
    PanelViewState::OnExit();
    for (const char* page : {"RTAQuery", "RTAImprove", "RTASubmitted", "RTARate"})
        UI().ShowSceneObject(page, false);
}

} // namespace Corvanta
