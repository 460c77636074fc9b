#include "frontend/consent/AcceptTerms.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/analytics/GDPRManager.h"
#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "engine/system/Application.h"
#include "engine/widgets/LocalisedText.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "frontend/start/StartScene.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

void AcceptTerms::Construct(Named<UITools::BindingManager, kType> ui, FrontEndSetupInformation& setup,
                            GDPRManager& gdpr, SFXController& sfx, CorvantaAnalytics& analytics,
                            CorvantaCrashReport& crashReport, ICorvantaInput& input,
                            IconBarManager* iconBar) {
    PanelViewState::Construct(ui);
    m_FrontEndSetupInformation = &setup;
    m_GDPRManager = &gdpr;
    m_SfxController = &sfx;
    m_CorvantaAnalytics = &analytics;
    m_CorvantaCrashReport = &crashReport;
    m_Input = &input;
    m_IconBarManager = iconBar;
}

void AcceptTerms::OnEnter() {
    PanelViewState::OnEnter();
    m_IsTermsAccepted = m_IsPrivacyAccepted = false;
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirm(); });
    const bool isController = ScriptingDefineChecker::IsVlwUseController();
    UI().ShowSceneObject("ReadTermsButton", isController);
    if (isController) {
        const std::string address = std::string(kPagePrefix) + "Terms";
        UI().SetButtonCallback("ReadTermsButton", [this, address] { OnReadTerms(address); });
        m_Input->SelectSceneObject(UI().GetObject("ReadTermsButton"));
    }
    UpdateOKButton();
    UI().SetToggleValue("TermsToggle", false);
    UI().SetToggleValue("PrivacyToggle", false);
    UI().SetToggleCallback("TermsToggle", [this](bool isOn) { OnTermsToggle(isOn); });
    UI().SetToggleCallback("PrivacyToggle", [this](bool isOn) { OnPrivacyToggle(isOn); });
    for (const char* label : {"TermsOfUseLabel", "PrivacyPolicyLabel"})
        if (auto* text = UI().GetObject(label).GetComponent<LocalisedText>()) {
            text->OnLinkClicked.RemoveAll(this);
            text->OnLinkClicked.Add(this, [this](std::string address) { OnURLClicked(address); });
        }
    Log::Info("[VQA: PRIVACY POLICY REACHED]");
}

void AcceptTerms::OnExit() {
    PanelViewState::OnExit();
}

void AcceptTerms::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    m_Input->SelectSceneObject(UI().GetObject("ConfirmButton"));
}

void AcceptTerms::PlayPress() {
    m_SfxController->Play("SFX_PrimaryButtonPress");
}

void AcceptTerms::OnTermsToggle(bool isOn) {
    PlayPress();
    m_IsTermsAccepted = isOn;
    UpdateOKButton();
}

void AcceptTerms::OnPrivacyToggle(bool isOn) {
    PlayPress();
    m_IsPrivacyAccepted = isOn;
    UpdateOKButton();
}

void AcceptTerms::UpdateOKButton() {
    UI().SetButtonInteractable("ConfirmButton", m_IsTermsAccepted && m_IsPrivacyAccepted);
}

void AcceptTerms::OnURLClicked(const std::string& address) {
    Log::Info("OnURLClicked(" + address + ")");
    if (address.starts_with(kPagePrefix)) {
        ShowPackagedPage(Controller(), std::string_view(address).substr(kPagePrefix.size()));
        return;
    }
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_LEAVE_APP_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_LEAVE_APP_BODY)
        .WithCancelButton({})
        .WithCancelButtonLabel(LocKeys::General::BUTTON_NO)
        .WithConfirmButton([address] { Application::OpenUrl(address); })
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_YES);
}

void ShowPackagedPage(FrontEndController& controller, std::string_view page) {
    const std::string name(page == "Privacy" ? "Privacy" : "Terms");
    controller.PushState<MessagePopup>()
        .WithTitle("Menus/" + name + "/Title")
        .WithBodyText("Menus/" + name + "/Body")
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

void AcceptTerms::OnConfirm() {
    if (!m_IsTermsAccepted || !m_IsPrivacyAccepted)
        return;
    PlayPress();
    m_GDPRManager->SetTermsAccepted();
    TermsAccepted = true;
    m_FrontEndSetupInformation->ResetDesiredFrontEndState();
    Controller().ReplaceState(m_FrontEndSetupInformation->DesiredFrontEndState);
    InitialiseReporting(nullptr, *m_CorvantaAnalytics, *m_CorvantaCrashReport);
}

} // namespace Corvanta
