#include "frontend/companion/CompanionAppScreens.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "frontend/maps/SelectMapMenu.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

void CompanionAppMainMenu::Construct(
    Named<UITools::BindingManager, kType> ui,
    Named<UITools::BindingManager, "CompanionAppStaticBackground"> staticBackground,
    FrontEndSetupInformation& setup, LobbyNotificationsManager& lobbyNotifications,
    FrontEndLobbyHelper& lobbyHelper) {
    PanelViewState::Construct(ui);
    m_StaticBackground = &staticBackground.Value;
    m_FrontEndSetupInformation = &setup;
    m_LobbyNotificationsManager = &lobbyNotifications;
    m_FrontEndLobbyHelper = &lobbyHelper;
}

void CompanionAppMainMenu::OnEnter() {
    PanelViewState::OnEnter();
    Show(true);
    UI().ShowSceneObject("CompanionAppMainMenuStaticBackground", PlatformChecker::IsWebGL());
    UI().SetButtonCallback("SettingsButton", [this] { OnSettingsButtonPressed(); });
    UI().SetButtonCallback("JoinGameButton", [this] { OnJoinGameButtonPressed(); });
    UI().SetButtonCallback("ResumeGameButton", [this] { OnResumeGamePressed(); });
    Listen(true);
    SetMainButton();
    RefreshMainButton();
    CheckForErrorPopup();
}

void CompanionAppMainMenu::OnExit() {
    PanelViewState::OnExit();
    Show(false);
    Listen(false);
}

void CompanionAppMainMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    if (std::ranges::find(m_TransparentViewStates, suspendedBy) != m_TransparentViewStates.end())
        return;
    Show(false);
    Listen(false);
}

void CompanionAppMainMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    Show(true);
    Listen(true);
    RefreshMainButton();
}

void CompanionAppMainMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    Controller().PushState(Type::QuitPopup);
}

void CompanionAppMainMenu::Show(bool show) {
    UI().ShowSceneObject("Panel", show);
    m_StaticBackground->ShowSceneObject("Panel", !show);
}

void CompanionAppMainMenu::Listen(bool listen) {
    if (listen == m_IsListening)
        return;
    m_IsListening = listen;
    if (listen)
        m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                    &CompanionAppMainMenu::SetMainButton);
    else
        m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(this,
                                                                       &CompanionAppMainMenu::SetMainButton);
}

void CompanionAppMainMenu::SetMainButton() {
    const bool hasGames = m_LobbyNotificationsManager->CompanionAppGamesCount() > 0;
    UI().ShowSceneObject("JoinGameButton", !hasGames);
    UI().ShowSceneObject("ResumeGameButton", hasGames);
}

void CompanionAppMainMenu::RefreshMainButton() {
    // The refresh never fails; a list that could not be fetched keeps what it held.
    m_LobbyNotificationsManager->ForceImmediateRefresh().OnDone([this] {
        if (m_IsListening)
            SetMainButton();
    });
}

void CompanionAppMainMenu::CheckForErrorPopup() {
    FrontEndSetupInformation& setup = *m_FrontEndSetupInformation;
    if (!setup.FatalInGameException)
        return;
    // Taken out as it is shown, so that neither this menu nor the start screen explains it twice.
    const std::exception_ptr error = std::exchange(setup.FatalInGameException, nullptr);
    FrontEndLobbyHelper::ShowErrorMessage(Controller().PushState<MessagePopup>(), error,
                                          [&setup] { setup.ResetDesiredFrontEndState(); });
}

void CompanionAppMainMenu::OnSettingsButtonPressed() {
    Controller().PushState(Type::SettingsMenu);
}

void CompanionAppMainMenu::OnJoinGameButtonPressed() {
    Controller().PushState(Type::CompanionAppEnterRoomCode);
}

Task<> CompanionAppMainMenu::OnResumeGamePressed() {
    const LobbyList games = m_LobbyNotificationsManager->CompanionAppGames();
    if (games.empty())
        co_return;
    co_await m_FrontEndLobbyHelper->ResumeGame(games.back());
}

void CompanionAppIntro::Construct(Named<UITools::BindingManager, kType> ui, ICorvantaInput& input) {
    PanelViewState::Construct(ui);
    m_Input = &input;
}

void CompanionAppIntro::OnEnter() {
    PanelViewState::OnEnter();
    if (ScriptingDefineChecker::IsVlwUseController()) {
        RegisterAction(QVTInputAction::CompanionAppIntro_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::CompanionAppIntro_Confirm, [this] { OnContinueButtonPressed(); });
        UI().ShowSceneObject("BackButton", false);
        UI().ShowSceneObject("ConfirmButton", false);
    } else {
        UI().ShowSceneObject("BackButton", true);
        UI().ShowSceneObject("ConfirmButton", true);
        UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
        UI().SetButtonCallback("ConfirmButton", [this] { OnContinueButtonPressed(); });
    }
    FrontEndLobbyHelper::ShowCompanionServer(UI(), "Companion/Text/Server");
    UI().SetTextLocKey("IntroStep1", FrontEndLobbyHelper::CanPhonesReachServer()
                                         ? "Companion/Text/IntroStep1"
                                         : "Companion/Text/IntroStep1_NoServer");
}

void CompanionAppIntro::OnExit() {
    if (ScriptingDefineChecker::IsVlwUseController()) {
        UnregisterAction(QVTInputAction::CompanionAppIntro_Back);
        UnregisterAction(QVTInputAction::CompanionAppIntro_Confirm);
    }
    PanelViewState::OnExit();
}

void CompanionAppIntro::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    Close();
}

void CompanionAppIntro::OnContinueButtonPressed() {
    auto& maps = Controller().PushState<SelectMapMenu>();
    maps.SetGameModeType(GameModeType::CompanionApp, LobbyVisibility::InviteOnly);
    maps.SetCompanionAppMode();
}

} // namespace Corvanta
