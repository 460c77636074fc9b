/*
 * Lets a player type the code that another device shows, and confirms once that device is signed
 * in. The view sends both the confirm button and the field's submit through one event to
 * OnConfirmButtonPressed, which normalises and checks the code. A signed-in player goes to
 * AttachAccount, a signed-out one to CheckCodeBeforeLogin, which leaves the code in the view
 * manager's PreLoginRemoteLoginCode and moves on to the sign-in screens. The success state at the
 * end has one button, which leads to the signed-in home screen.
 */
#include "core/Log.h"
#include "core/data/Strings.h"
#include "hub/accounts/signin/DisplayRemoteLoginCode.h"
#include "hub/core/HubManager.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/screens/HubViewManager.h"
#include "hub/core/settings/VellowayHubGameExtensions.h"
#include "ui/bindings/BindingManager.h"

#include <algorithm>

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(EnterRemoteLoginCodeUI)
CORVANTA_COMPONENT(RemoteLoginSuccessfulUI)

namespace {
bool IsLoginFullscreen() {
    return VellowayHubGameExtensions::IsLoginFullscreen(HubManager::HubGame());
}

// The landing screen for a signed-in player, shared by skipping and by continuing after success.
// Both callers clear the stack first, so it becomes the bottom state.
HubViewStateType SignedInHome() {
    return SignInViewState::IsConsole() ? HubViewStateType::SocialConsoles : HubViewStateType::Profile;
}
} // namespace

// The boxes are drawn by the template from the field's text; the field takes the typing and the pasting.
void EnterRemoteLoginCodeUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("ConfirmButton", [this] {
        // A field without a value yields an empty string, which OnConfirmButtonPressed ignores.
        OnConfirmButtonPressed.Invoke(UI().GetInputField("CodeInputField").value_or(""));
    });
    SetInputFieldOnSubmitCallback("CodeInputField",
                                  [this](const std::string& text) { OnConfirmButtonPressed.Invoke(text); });
    UI().SetButtonCallback("SkipButton", [this] { OnSkipButtonPressed.Invoke(); });
}

void EnterRemoteLoginCodeUI::ShowUI(bool isShow) {
    SignInUIBase::ShowUI(isShow);
    if (!isShow)
        return;
    // Each showing starts with an empty field and no error, so a rejected code does not come back
    // on re-entry.
    UI().SetInputField("CodeInputField", "");
    ShowRemoteLoginCodeNotFoundError(false);
}

void EnterRemoteLoginCodeUI::ShowRemoteLoginCodeNotFoundError(bool isShow) {
    UI().ShowSceneObject("ErrorText", isShow);
}

void EnterRemoteLoginCode::OnAwake() {
    SignInViewState::OnAwake();
    m_View = InstantiateUI<EnterRemoteLoginCodeUI>(IsLoginFullscreen());
}

void EnterRemoteLoginCode::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_View)
        return;
    m_View->ShowUI(true);
    // OnExit removes these same two handlers, so they are bound just while the state is entered.
    // Keep the two lists in step.
    m_View->OnConfirmButtonPressed.Add(this, &EnterRemoteLoginCode::OnConfirmButtonPressed);
    m_View->OnSkipButtonPressed.Add(this, &EnterRemoteLoginCode::OnSkipButtonPressed);
}

void EnterRemoteLoginCode::OnExit() {
    SignInViewState::OnExit();
    if (!m_View)
        return;
    m_View->OnConfirmButtonPressed.Remove(this, &EnterRemoteLoginCode::OnConfirmButtonPressed);
    m_View->OnSkipButtonPressed.Remove(this, &EnterRemoteLoginCode::OnSkipButtonPressed);
    m_View->ShowUI(false);
}

void EnterRemoteLoginCode::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_View)
        m_View->Dispose();
    // AttachAccount and CheckCodeBeforeLogin test this pointer after their requests return, by
    // which time the view may have been disposed.
    m_View = nullptr;
}

void EnterRemoteLoginCode::OnConfirmButtonPressed(std::string code) {
    // Typing "ab12cd" counts as "AB12CD". The lambda takes an unsigned char because std::toupper
    // is undefined for negative values, which a plain char can hold for bytes outside ASCII.
    std::ranges::transform(code, code.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (code.empty()) {
        Log::Info("EnterRemoteLoginCode: OnConfirmButtonPressed: RemoteLoginCode is null. Returning");
        return;
    }
    // Counts UTF-16 units and not bytes: four letters and one "é" take six bytes in UTF-8 but make
    // five units, so they are turned back as too short. The view gives the limit, so it follows
    // the number of boxes.
    if (Strings::Utf16Length(code) < m_View->RemoteCodeInputFieldCharacterLimit()) {
        Log::Info(
            "EnterRemoteLoginCode: OnConfirmButtonPressed: RemoteLoginCode is not long enough. Returning");
        return;
    }
    // Sounds after the checks, so a press with an incomplete code stays silent.
    PlaySfx("Hub_Button_Positive");
    if (m_HubManager->IsHubLoggedIn())
        AttachAccount(std::move(code));
    else
        CheckCodeBeforeLogin(std::move(code));
}

Task<> EnterRemoteLoginCode::AttachAccount(std::string code) {
    try {
        const auto reply = co_await HubAPIManager::PlayerEntersRemoteLoginCodeAsync({std::move(code)});
        Log::Info(fmt::format("EnterRemoteLoginCode: PlayerAttemptsToLogin: RemoteLoginCode successful [{0}]",
                              reply.AttachedVellowayIdSuccessfully));
        // A reply that refuses the code shows the not-found error. A request that fails with an
        // exception is just logged, and the player stays on this screen with the code still in the
        // field.
        if (reply.AttachedVellowayIdSuccessfully)
            m_HubViewManager->PushState(HubViewStateType::RemoteLoginSuccessful);
        else if (m_View)
            m_View->ShowRemoteLoginCodeNotFoundError(true);
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(std::string("EnterRemoteLoginCode: PlayerAttemptsToLogin: the request failed: ") +
                     error.what());
    }
}

Task<> EnterRemoteLoginCode::CheckCodeBeforeLogin(std::string code) {
    // The copy has to be taken before the code is moved into the request below. It is stored ahead
    // of the answer and cleared again if the code turns out not to exist.
    m_HubViewManager->PreLoginRemoteLoginCode = code;
    bool exists = false;
    try {
        exists = (co_await HubAPIManager::AppChecksRemoteLoginCodeStatusAsync({std::move(code)}))
                     .RemoteLoginCodeExists;
    } catch (const OperationCancelledException&) {
        throw;
    } catch (const std::exception& error) {
        // Leaves exists at false, so a failed check ends like an unknown code: the stored copy is
        // cleared and the error is shown.
        Log::Info(std::string("EnterRemoteLoginCode: OnConfirmButtonPressed: Error: [") + error.what() + "]");
    }
    if (!exists) {
        m_HubViewManager->PreLoginRemoteLoginCode.clear();
        if (m_View)
            m_View->ShowRemoteLoginCodeNotFoundError(true);
        co_return;
    }
    // Takes the stack back to Welcome before the provider screen goes on top, which gives the same
    // order that OnSkipButtonPressed builds for a signed-out player.
    m_HubViewManager->PopStateUntilState(HubViewStateType::Welcome);
    m_HubViewManager->PushState(HubViewStateType::ContinueWithProvider);
}

void EnterRemoteLoginCode::OnSkipButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    // Read before the stack is cleared, so the choice below rests on the state at the moment of
    // the press.
    const bool isSignedIn = m_HubManager->IsHubLoggedIn();
    m_HubViewManager->ClearStack();
    if (isSignedIn) {
        m_HubViewManager->PushState(SignedInHome());
        return;
    }
    // The order matters: Welcome goes in first and so lies beneath the provider screen.
    m_HubViewManager->PushState(HubViewStateType::Welcome);
    m_HubViewManager->PushState(HubViewStateType::ContinueWithProvider);
}

void RemoteLoginSuccessfulUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("ContinueButton", [this] { OnContinueButtonPressed.Invoke(); });
}

void RemoteLoginSuccessful::OnAwake() {
    SignInViewState::OnAwake();
    m_View = InstantiateUI<RemoteLoginSuccessfulUI>(IsLoginFullscreen());
}

void RemoteLoginSuccessful::OnEnter(bool isResume) {
    SignInViewState::OnEnter(isResume);
    if (!m_View)
        return;
    m_View->ShowUI(true);
    // The handler is added on entry and removed in OnExit, like those of the code entry state.
    m_View->OnContinueButtonPressed.Add(this, &RemoteLoginSuccessful::OnContinueButtonPressed);
}

void RemoteLoginSuccessful::OnExit() {
    SignInViewState::OnExit();
    if (!m_View)
        return;
    m_View->OnContinueButtonPressed.Remove(this, &RemoteLoginSuccessful::OnContinueButtonPressed);
    m_View->ShowUI(false);
}

void RemoteLoginSuccessful::OnDestroy() {
    SignInViewState::OnDestroy();
    if (m_View)
        m_View->Dispose();
    m_View = nullptr;
}

void RemoteLoginSuccessful::OnContinueButtonPressed() {
    PlaySfx("Hub_Button_Positive");
    // Clears the sign-in screens away, so that none of them is left beneath the home screen.
    m_HubViewManager->ClearStack();
    m_HubViewManager->PushState(SignedInHome());
}

} // namespace Corvanta::VLW::Hub
