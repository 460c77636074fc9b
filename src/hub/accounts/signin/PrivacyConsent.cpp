#include "hub/accounts/signin/PrivacyConsent.h"

#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "hub/accounts/signin/PrivacyPolicyPopup.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

using Lumora::Inputs::LumoraInputAction;

CORVANTA_COMPONENT(PrivacyConsentUI)
CORVANTA_COMPONENT(PrivacyPolicyUI)

namespace {
bool IsUsingCloudSave() {
    return VellowayHubGameExtensions::IsUsingCloudSave(HubManager::HubGame());
}
} // namespace

void ShowPrivacyPolicy(SignInViewState& screen, HubViewManager& viewManager, std::string_view castError) {
    if (!SignInViewState::IsConsole())
        screen.PlaySfx("Hub_Button_Positive");
    if (!PrivacyPolicyPopup::OpenPrivacyPolicyPage(viewManager))
        Log::Error(std::string(castError));
}

void PrivacyConsentUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetTextLocKey("BodyText", IsUsingCloudSave() ? CLOUD_SAVE_TERM : NON_CLOUD_SAVE_TERM);
    UI().SetButtonCallback("ApproveButton", [this] { OnConsentGranted.Invoke(); });
    UI().SetButtonCallback("DenyButton", [this] { OnConsentDenied.Invoke(); });
    RouteLinks([this](const std::string& link) { OnPrivacyPolicyLinkClicked.Invoke(link); });
}

void PrivacyConsentUI::ShowUI(bool isShow) {
    Object().SetAsLastSibling();
    SignInUIBase::ShowUI(isShow);
}

SceneObject PrivacyConsentUI::GetDefaultSelectionSceneObject() const {
    return UI().GetObject("DenyButton");
}

void PrivacyConsentUI::Dispose() {
    OnConsentGranted.Dispose();
    OnConsentDenied.Dispose();
    OnPrivacyPolicyLinkClicked.Dispose();
    SignInUIBase::Dispose();
}

void PrivacyConsent::OnAwake() {
    SignInViewState::OnAwake();
    m_PrivacyConsentUI = InstantiateUI<PrivacyConsentUI>(false, UILayer::SafeFullScreenOverlay);
}

void PrivacyConsent::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    EnterAsync();
}

// The view's events are taken a frame later, so that the press that opened the question cannot answer it.
Task<> PrivacyConsent::EnterAsync() {
    co_await NextFrame();
    if (!m_PrivacyConsentUI || m_IsSubscribed)
        co_return;
    m_IsSubscribed = true;
    m_PrivacyConsentUI->OnConsentGranted.Add(this, &PrivacyConsent::OnViewConsentGranted);
    m_PrivacyConsentUI->OnConsentDenied.Add(this, &PrivacyConsent::OnViewConsentDenied);
    m_PrivacyConsentUI->OnPrivacyPolicyLinkClicked.Add(this, &PrivacyConsent::OnPrivacyPolicyLinkClicked);
    m_HardwareBackButtonCache = m_HubViewManager->IsHardwareBackButtonEnabled();
    m_HubViewManager->SetHardwareBackButtonEnabled(false);
    RegisterDirectControllerActions();
    SelectDefault();
    m_PrivacyConsentUI->ShowUI(true);
}

void PrivacyConsent::OnExit() {
    SignInViewState::OnExit();
    StopAllTasks();
    if (!m_IsSubscribed)
        return;
    m_IsSubscribed = false;
    m_HubViewManager->SetHardwareBackButtonEnabled(m_HardwareBackButtonCache);
    m_PrivacyConsentUI->OnConsentGranted.Remove(this, &PrivacyConsent::OnViewConsentGranted);
    m_PrivacyConsentUI->OnConsentDenied.Remove(this, &PrivacyConsent::OnViewConsentDenied);
    m_PrivacyConsentUI->OnPrivacyPolicyLinkClicked.Remove(this, &PrivacyConsent::OnPrivacyPolicyLinkClicked);
    UnregisterDirectControllerActions();
    m_PrivacyConsentUI->ShowUI(false);
}

void PrivacyConsent::OnResume() {
    SignInViewState::OnResume();
    RegisterDirectControllerActions();
    SelectDefault();
}

void PrivacyConsent::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_PrivacyConsentUI)
        m_PrivacyConsentUI->Dispose();
    m_PrivacyConsentUI = nullptr;
    m_IsSubscribed = false;
}

void PrivacyConsent::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::PrivacyConsent_Back), [this] { OnBackButtonPressed(); });
    RegisterAction(ToString(LumoraInputAction::PrivacyConsent_PrivacyPolicy),
                   [this] { OnPrivacyPolicyLinkClicked(""); });
}

void PrivacyConsent::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::PrivacyConsent_Back));
    UnregisterAction(ToString(LumoraInputAction::PrivacyConsent_PrivacyPolicy));
}

void PrivacyConsent::SelectDefault() {
    if (IsConsole() && m_LumoraControllerInputSupport && m_PrivacyConsentUI)
        m_LumoraControllerInputSupport->SelectSceneObject(
            m_PrivacyConsentUI->GetDefaultSelectionSceneObject());
}

void PrivacyConsent::OnViewConsentGranted() {
    Log::Info("PrivacyConsent: Consent Granted");
    m_OnConsentGranted.Invoke();
}

void PrivacyConsent::OnViewConsentDenied() {
    Log::Info("PrivacyConsent: Consent Denied");
    ILumoraPopup* popup = Popup();
    if (!popup) {
        m_OnConsentDenied.Invoke();
        return;
    }
    LumoraPopupArgs args("LumoraPrivacyConsentDenyPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/Generic/ConfirmTitle";
    args.BodyTerm = IsUsingCloudSave() ? CLOUD_SAVE_POPUP_BODY_TERM : NON_CLOUD_SAVE_POPUP_BODY_TERM;
    args.CancelButtonTerm = "Lumora/Button/Deny";
    args.ConfirmButtonTerm = "Lumora/Button/Approve";
    args.OnCancelButtonPressed = [this] { m_OnConsentDenied.Invoke(); };
    args.OnConfirmButtonPressed = [this] { OnViewConsentGranted(); };
    popup->Open(args);
}

void PrivacyConsent::OnPrivacyPolicyLinkClicked(std::string /*link*/) {
    ShowPrivacyPolicy(*this, *m_HubViewManager,
                      "PrivacyConsent::OnPrivacyPolicyLinkClicked:: Cannot cast PrivacyPolicy view state to "
                      "it's interface");
}

void PrivacyPolicyUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("OKButton", [this] { OnOKButtonPressed.Invoke(); });
}

void PrivacyPolicyUI::ShowUI(bool isShow) {
    Object().SetAsLastSibling();
    if (isShow) {
        m_ScrollRectPos = 1;
        UI().SetScrollbarValue("VerticalScrollbar", m_ScrollRectPos);
    }
    SignInUIBase::ShowUI(isShow);
}

void PrivacyPolicyUI::Update() {
    if (!SignInViewState::IsConsole() || m_ScrollInput == 0)
        return;
    m_ScrollRectPos =
        std::clamp(m_ScrollRectPos + m_ScrollInput * Time::UnscaledDeltaTime() * m_ScrollSpeed, 0.f, 1.f);
    UI().SetScrollbarValue("VerticalScrollbar", m_ScrollRectPos);
}

SceneObject PrivacyPolicyUI::GetDefaultSelectionSceneObject() const {
    return UI().GetObject("OKButton");
}

void PrivacyPolicy::OnAwake() {
    SignInViewState::OnAwake();
    m_PrivacyPolicyUI = InstantiateUI<PrivacyPolicyUI>(false, UILayer::SafeFullScreenOverlay);
}

void PrivacyPolicy::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_PrivacyPolicyUI)
        return;
    m_PrivacyPolicyUI->OnOKButtonPressed.Add(this, &PrivacyPolicy::OnOKButtonPressed);
    RegisterDirectControllerActions();
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(
            m_PrivacyPolicyUI->GetDefaultSelectionSceneObject());
    m_PrivacyPolicyUI->ShowUI(true);
}

void PrivacyPolicy::OnUpdate() {
    SignInViewState::OnUpdate();
    if (IsConsole() && m_PrivacyPolicyUI)
        m_PrivacyPolicyUI->HandleScroll(m_Scroll);
}

void PrivacyPolicy::OnExit() {
    SignInViewState::OnExit();
    if (!m_PrivacyPolicyUI)
        return;
    m_PrivacyPolicyUI->OnOKButtonPressed.Remove(this, &PrivacyPolicy::OnOKButtonPressed);
    UnregisterDirectControllerActions();
    m_PrivacyPolicyUI->ShowUI(false);
}

void PrivacyPolicy::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_PrivacyPolicyUI)
        m_PrivacyPolicyUI->Dispose();
    m_PrivacyPolicyUI = nullptr;
}

// The stick's scroll arrives as it moves, and back at rest as zero; the view scrolls by it each frame.
void PrivacyPolicy::RegisterDirectControllerActions() {
    RegisterAction(ToString(LumoraInputAction::PrivacyPolicyPopup_Back), [this] { OnBackButtonPressed(); });
    if (IsConsole() && m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->RegisterActionCallback(
            ToString(LumoraInputAction::PrivacyPolicyPopup_Scroll), this,
            [this](const InputContext& input) { m_Scroll = input.Value.y; });
}

void PrivacyPolicy::UnregisterDirectControllerActions() {
    UnregisterAction(ToString(LumoraInputAction::PrivacyPolicyPopup_Back));
    UnregisterAction(ToString(LumoraInputAction::PrivacyPolicyPopup_Scroll));
    m_Scroll = 0;
}

} // namespace Corvanta::VLW::Hub
