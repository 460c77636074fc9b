/*
 * Carries an account deletion from the first question to the closing screen. Each popup's confirm
 * callback starts the next step, and the hub manager is passed along by reference, so it must
 * outlive the open popups and the request. The result of the request picks one of two ends:
 * sign-out with the confirmation screen, or an error popup. The confirmation screen holds back
 * normal navigation while it is up and restores the hardware back setting when it is left.
 */
#include "hub/accounts/settings/DeleteAccountFlow.h"

#include "core/Log.h"
#include "engine/input/Pointer.h"
#include "hub/accounts/profile/LogoutButtonController.h"
#include "hub/core/HubManager.h"
#include "hub/core/ILumoraControllerInputSupport.h"
#include "hub/core/cloud/HubAPIManager.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/screens/HubViewManager.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(DeleteAccount_ConfirmationUI)

namespace DeleteAccountFlow {
namespace {

// Common shape of both questions: no exit button, a shared cancel label and a handler for confirm
// only, so cancelling runs nothing from this flow.
LumoraPopupArgs Question(std::string name, std::string title, std::string body, std::string confirm,
                         Action onConfirm) {
    LumoraPopupArgs args(std::move(name));
    args.ShowExitButton = false;
    args.TitleTerm = std::move(title);
    args.BodyTerm = std::move(body);
    args.ConfirmButtonTerm = std::move(confirm);
    args.CancelButtonTerm = "Lumora/Button/Cancel";
    args.OnConfirmButtonPressed = std::move(onConfirm);
    return args;
}

// The popup is reached only once a main menu exists. Without one, or without a view manager,
// nothing opens and the caller is not told.
void OpenPopup(HubManager& hubManager, const LumoraPopupArgs& args) {
    HubViewManager* view = hubManager.ViewManager();
    if (view && view->MainMenu())
        view->LumoraPopup().Open(args);
}

// The sign-out is given the welcome screen as its target before the confirmation is pushed; the
// other order would not leave the confirmation on top.
void OnAccountDeleted(HubManager& hubManager) {
    LogoutButtonController(hubManager).OnLogoutButtonPressed(HubViewStateType::Welcome);
    if (HubViewManager* view = hubManager.ViewManager())
        view->PushState(HubViewStateType::DeleteAccount_Confirmation);
}

// A reply that did not delete the account is reported as a failure: after two confirmations the player must
// not be left to guess whether the account is gone. So is a request that never reached the server.
Task<> DeleteAccount(HubManager& hubManager) {
    // Starts as false, so only an explicit AccountDeleted from the server leads to sign-out. A
    // refusal, a service error and a failed connection all end in the error popup.
    bool isDeleted = false;
    try {
        isDeleted = (co_await HubAPIManager::PlayerDeletesAccountAsync()).AccountDeleted;
        if (!isDeleted)
            Log::Error("DeleteAccountFlow: the server did not delete the account");
    } catch (const HubErrorException& error) {
        Log::Error("DeleteAccountFlow: " + error.HubError.ToString());
    } catch (const OperationCancelledException&) {
        // Stands ahead of the general handler so that a cancelled request leaves the coroutine at
        // once, with neither an error popup nor a sign-out.
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("DeleteAccountFlow: the request failed: ") + error.what());
    }
    // Acts on the outcome outside the try block, so an exception thrown while signing out or
    // opening a popup is not logged as a failed request.
    if (isDeleted)
        OnAccountDeleted(hubManager);
    else
        OpenPopup(hubManager, ErrorPopupArgs());
}

} // namespace

LumoraPopupArgs LoseFriendsAndChatsPopupArgs(Action onConfirm) {
    return Question("OpenLoseFriendsAndChatsPopup", "Lumora/DeleteAccountPopup/Title",
                    "Lumora/DeleteAccountPopup/LoseFriendsAndChats", "Lumora/Button/Continue",
                    std::move(onConfirm));
}

LumoraPopupArgs AccountWillBeDeletedPopupArgs(Action onConfirm) {
    return Question("AccountWillBeDeletedPopup", "Lumora/DeleteAccountPopup/Title2",
                    "Lumora/DeleteAccountPopup/AccountWillBeDeleted", "Lumora/Button/DeleteAccount",
                    std::move(onConfirm));
}

// Built without Question because there is nothing to cancel: one button and no handler.
LumoraPopupArgs ErrorPopupArgs() {
    LumoraPopupArgs args("ErrorPopup");
    args.ShowExitButton = false;
    args.TitleTerm = "Lumora/DeleteAccountPopup/Title";
    args.BodyTerm = "Lumora/DeleteAccountPopup/Error";
    args.ConfirmButtonTerm = "Lumora/Button/OK";
    return args;
}

// Confirming the first question opens the second, and confirming the second starts the request, so
// a cancel at either point sends nothing. The lambdas refer to the hub manager object and not to
// this call's parameter, so they stay valid after the function returns for as long as the manager
// lives.
void StartDeleteAccountFlow(HubManager& hubManager) {
    OpenPopup(hubManager, LoseFriendsAndChatsPopupArgs([&hubManager] {
                  OpenPopup(hubManager,
                            AccountWillBeDeletedPopupArgs([&hubManager] { DeleteAccount(hubManager); }));
              }));
}

} // namespace DeleteAccountFlow

void DeleteAccount_ConfirmationUI::OnCreated() {
    SignInUIBase::OnCreated();
    UI().SetButtonCallback("ConfirmButton", [this] { OnConfirmButtonPressed.Invoke(); });
}

void DeleteAccount_ConfirmationUI::ShowUI(bool isShow) {
    // On a console the button is selected up front, so that controller input has a control to act
    // on when the panel appears.
    if (isShow && LumoraScriptingDefineChecker::IsTargetingConsolePlatform() &&
        m_LumoraControllerInputSupport)
        m_LumoraControllerInputSupport->SelectSceneObject(UI().GetObject("ConfirmButton"));
    SignInUIBase::ShowUI(isShow);
}

void DeleteAccount_ConfirmationUI::Dispose() {
    OnConfirmButtonPressed.Dispose();
    SignInUIBase::Dispose();
}

void DeleteAccount_Confirmation::OnAwake() {
    HubViewState::OnAwake();
    m_DeleteAccount_ConfirmationUI = InstantiateUI<DeleteAccount_ConfirmationUI>(true);
}

void DeleteAccount_Confirmation::OnEnter(bool isResume) {
    HubViewState::OnEnter(isResume);
    // The old setting must be read before it is switched off. If back was enabled, reading it
    // afterwards would store false, and OnExit would leave it disabled.
    m_HardwareBackButtonStateCache = m_HubViewManager->IsHardwareBackButtonEnabled();
    m_HubViewManager->SetHardwareBackButtonEnabled(false);
    m_HubViewManager->ShowTabs(false);
    if (!m_DeleteAccount_ConfirmationUI)
        return;
    m_DeleteAccount_ConfirmationUI->OnConfirmButtonPressed.Add(
        this, &DeleteAccount_Confirmation::OnConfirmButtonPressed);
    m_DeleteAccount_ConfirmationUI->ShowUI(true);
}

void DeleteAccount_Confirmation::OnExit() {
    HubViewState::OnExit();
    // Restored before the view is tested, because OnEnter also switches it off before its own
    // test; a screen without a view must still give the setting back.
    m_HubViewManager->SetHardwareBackButtonEnabled(m_HardwareBackButtonStateCache);
    if (!m_DeleteAccount_ConfirmationUI)
        return;
    m_DeleteAccount_ConfirmationUI->OnConfirmButtonPressed.Remove(
        this, &DeleteAccount_Confirmation::OnConfirmButtonPressed);
    m_DeleteAccount_ConfirmationUI->ShowUI(false);
}

void DeleteAccount_Confirmation::OnDestroy() {
    HubViewState::OnDestroy();
    if (m_DeleteAccount_ConfirmationUI)
        m_DeleteAccount_ConfirmationUI->Dispose();
    // The view is disposed of once and then forgotten, so the null tests in the other methods hold
    // from here on.
    m_DeleteAccount_ConfirmationUI = nullptr;
}

void DeleteAccount_Confirmation::OnConfirmButtonPressed() {
    m_HubViewManager->CloseHub();
}

} // namespace Corvanta::VLW::Hub
