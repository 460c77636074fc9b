#include "frontend/mainmenu/MainMenu.h"

#include "ai/AIGameLoader.h"
#include "app/HelperMethods.h"
#include "app/player/PlayerNameController.h"
#include "app/services/DeepLinkController.h"
#include "app/services/LumoraUpsellController.h"
#include "app/services/RTAManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "frontend/mainmenu/PromotionalPopupsManager.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

using Type = FrontEndViewStateType;

namespace {

bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

bool IsAgeRestricted() {
    Platform* platform = Platform::Get();
    return platform && platform->IsAgeRestricted();
}

} // namespace

void MainMenu::Construct(Named<UITools::BindingManager, kType> ui, AIGameLoader& aiGameLoader,
                         ILumoraUpsellController& upsell, HubManager& hub,
                         IPlayerNetworkIdManager& networkIds, PlayerNameController& playerName,
                         Named<SceneObject, "AnimatedBackgroundUI"> animatedBackground, RTAManager& rateApp,
                         DeepLinkController& deepLinks, ICorvantaInput& input,
                         PromotionalPopupsManager& promotions, CrossplayPopupController& crossplay,
                         FrontEndViewStateManager& stack, LobbyNotificationsManager& lobbyNotifications,
                         FrontEndSetupInformation& setup) {
    PanelViewState::Construct(ui);
    m_AIGameLoader = &aiGameLoader;
    m_UpsellController = &upsell;
    m_HubManager = &hub;
    m_PlayerNetworkIdManager = &networkIds;
    m_PlayerNameController = &playerName;
    m_AnimatedBackground = animatedBackground.Value;
    m_RateAppController = &rateApp;
    m_DeepLinkController = &deepLinks;
    m_Input = &input;
    m_PromotionalPopupsManager = &promotions;
    m_CrossplayPopupController = &crossplay;
    m_FrontEndViewStateManager = &stack;
    m_LobbyNotificationsManager = &lobbyNotifications;
    m_FrontEndSetupInformation = &setup;
}

void MainMenu::OnEnter() {
    PanelViewState::OnEnter();
    m_MainMenuButtons.clear();
    for (const char* id : {"PlayButton", "MyGamesButton", "LeaderboardButton"})
        if (auto* binder = UI().GetBinding<UITools::BindButton>(id))
            m_MainMenuButtons.push_back(&binder->Widget());
    OnLobbyNotificationCountUpdated();
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                &MainMenu::OnLobbyNotificationCountUpdated);
    m_LobbyNotificationsManager->EnableAutoRefresh();
    m_AIGameLoader->Setup(true);
    BindButtons();
    UI().ShowSceneObject("LumoraButton", KWSExtensions::HasAgeGateResult() && !IsAgeRestricted());
    m_HubManager->OnLoginSuccessful.Add(
        this, [this](const auto&) { m_LobbyNotificationsManager->ForceImmediateRefresh(); });
    m_HubManager->OnGameInviteReceived.Add(this, [this](const auto&, const auto&, const auto&) {
        m_LobbyNotificationsManager->ForceImmediateRefresh();
    });
    m_HubManager->OnHubPlayerProfileUpdated.Add(this, &MainMenu::OnHubPlayerProfileUpdated);
    m_FrontEndViewStateManager->OnStateChanged_Post.Add(this, &MainMenu::OnStateChanged);
    OnHubPlayerProfileUpdated(m_HubManager->GetPublicProfile());
    ShowBackground();
    if (ScriptingDefineChecker::IsFeatureReduced()) {
        UI().ShowSceneObject("LumoraButton", false);
        UI().ShowSceneObject("MyGamesContainer", false);
    }
    UI().ShowSceneObject("CloseButton", false);
    if (IsController()) {
        m_IsPushingLumora = false;
        SelectPlayButton();
        RegisterAction(QVTInputAction::MainMenu_Friends, [this] { OnLumoraButtonPressedCB(); });
        RegisterAction(QVTInputAction::MainMenu_Settings, [this] { OnSettingsButtonPressed(); });
        const std::string name = Platform::Get() ? Platform::Get()->GetDisplayName() : "";
        UI().SetTextField("ConsoleDisplayName", name.empty() ? "PlaceholderText" : name);
        CheckForGameExitRedirect();
    }
    Log::Info("[VQA: MAIN MENU LOADED]");
}

void MainMenu::BindButtons() {
    // A gamepad has actions for these too; but a button on show must answer whatever presses it.
    UI().SetButtonCallback("LumoraButton", [this] { OnLumoraButtonPressedCB(); });
    UI().SetButtonCallback("SettingsButton", [this] { OnSettingsButtonPressed(); });
    UI().SetButtonCallback("CloseButton", [this] { OnQuitButtonPressed(); });
    UI().ShowSceneObject(MainScreenLeaderboardPanelButtonHolderID, false);
    // The leaderboards are in no edition yet.
    UI().ShowSceneObject("LeaderboardButton", false);
    UI().ShowSceneObject("LeaderboardProgressScreenButton", false);
    UI().SetButtonCallback("PlayButton", [this] { OnPlayPressed(); });
    UI().SetButtonCallback("MyGamesButton", [this] { OnMyGamesPressed(); });
    const bool hasRuleBook = IsController() || PlatformChecker::IsConsole();
    UI().ShowSceneObject("RuleBookButton", hasRuleBook);
    if (hasRuleBook) {
        UI().SetButtonCallback("RuleBookButton", [this] { OnRuleBookButtonPressed(); });
        RelinkButtons();
    }
}

void MainMenu::RelinkButtons() {
    HelperMethods::SetVerticalNavigationForButtonList(m_MainMenuButtons);
}

void MainMenu::ShowBackground() {
    if (m_AnimatedBackground)
        m_AnimatedBackground.SetActive(true);
    UI().ShowSceneObject("Panel", true);
}

void MainMenu::SelectPlayButton() {
    m_Input->SelectSceneObject(UI().GetObject("PlayButton"));
}

// Hears every screen's changes while the menu is entered, its own included.
void MainMenu::OnStateChanged(FrontEndViewStateType type, StateChangeType change) {
    if (m_FrontEndSetupInformation->DesiredFrontEndState == Type::Lumora && !m_IsPushingLumora) {
        m_IsPushingLumora = true;
        Controller().PushState(Type::Lumora);
        return;
    }
    if (change != StateChangeType::OnEnter || type != kType)
        return;
    if (m_FrontEndSetupInformation->HaveTargetGame())
        CheckForGameExitRedirect();
    else
        ShowRequiredPanel();
}

void MainMenu::ShowRequiredPanel() {
    if (!m_DeepLinkController->CheckForDeepLinks().empty())
        return;
    if (m_UpsellController->ShowUpsell() && ScriptingDefineChecker::IsIncludeLumora() &&
        KWSExtensions::HasAgeGateResult()) {
        Controller().PushState(Type::LumoraUpsellPopup);
        return;
    }
    if (m_RateAppController->ShouldShowRateAppUI() && ScriptingDefineChecker::IsRateAppPopupAllowed()) {
        Controller().PushState(Type::RateThisApp);
        return;
    }
    if (m_CrossplayPopupController->TryOpenCrossplayPopup())
        return;
    m_PromotionalPopupsManager->TryOpenPromotionalPopup();
}

void MainMenu::CheckForGameExitRedirect() {
    FrontEndSetupInformation& setup = *m_FrontEndSetupInformation;
    if (setup.FatalInGameException && !m_ErrorPopupSeen) {
        m_ErrorPopupSeen = true;
        FrontEndLobbyHelper::ShowErrorMessage(Controller().PushState<MessagePopup>(),
                                              setup.FatalInGameException,
                                              [&setup] { setup.ResetDesiredFrontEndState(); });
        return;
    }
    if (setup.TargetLobby)
        FrontEndLobbyHelper::ContinueInMyGames(Controller(), setup.TargetLobby);
    else if (setup.TargetGameInformation)
        FrontEndLobbyHelper::CreateLobby(Controller(), *setup.TargetGameInformation,
                                         setup.TargetGameVisibility);
    else
        return;
    setup.ResetDesiredFrontEndState();
}

void MainMenu::OnLobbyNotificationCountUpdated() {
    if (ScriptingDefineChecker::IsFeatureReduced()) {
        UI().ShowSceneObject("MyGamesContainer", false);
        return;
    }
    UI().ShowSceneObject("MyGamesContainer", m_LobbyNotificationsManager->HasGamesInProgress());
    const int count = m_LobbyNotificationsManager->NotificationCount();
    UI().ShowSceneObject("MyGamesNotification", count > 0);
    UI().SetTextField("MyGamesNotificationCount", std::to_string(count));
    if (IsController())
        RelinkButtons();
}

void MainMenu::OnHubPlayerProfileUpdated(const HubManager::Profile& profile) {
    const std::string name = profile ? profile->DisplayName : m_PlayerNameController->PlayerName();
    const std::string avatar = profile ? profile->Avatar : kDefaultAvatarId;
    m_PlayerNetworkIdManager->SetDisplayName(name);
    UI().SetTextField("LumoraUsername", name);
    m_HubManager->RequestAvatarUpdate(
        avatar,
        [this](const std::string&, Sprite sprite) {
            if (!sprite)
                return;
            UI().SetSprite("LumoraAvatarSprite", sprite);
            UI().SetImageColourField("LumoraAvatarColour", Colour{1, 1, 1, 1});
            Log::Info("MainMenu - Avatar image loaded");
        },
        [](HubError) { Log::Error("MainMenu - Failed to get avatar image"); });
}

void MainMenu::OnPlayPressed() {
    if (m_HubManager->IsHubOpen())
        return;
    // The tutorials are switched off in every edition; the prompt comes with them.
    UI().ShowSceneObject("Panel", false);
    Controller().PushState(Type::PlayMenu);
}

void MainMenu::OnMyGamesPressed() {
    if (m_HubManager->IsHubOpen())
        return;
    UI().ShowSceneObject("Panel", false);
    Controller().PushState(Type::MyGamesMenu);
}

void MainMenu::OnLumoraButtonPressedCB() {
    Controller().PushState(Type::Lumora);
}

void MainMenu::OnSettingsButtonPressed() {
    if (!m_HubManager->IsHubOpen())
        Controller().PushState(Type::SettingsMenu);
}

void MainMenu::OnQuitButtonPressed() {
    Controller().PushState(Type::QuitPopup);
}

void MainMenu::OnRuleBookButtonPressed() {
    Controller().PushState(Type::RulebookPopup);
}

void MainMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    OnQuitButtonPressed();
}

void MainMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    if (m_OnlineAccessCheckInProgress)
        return;
    OnLobbyNotificationCountUpdated();
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                &MainMenu::OnLobbyNotificationCountUpdated);
    OnHubPlayerProfileUpdated(m_HubManager->GetPublicProfile());
    SelectPlayButton();
    if (IsController())
        RelinkButtons();
    ShowBackground();
    TryBringOnTop();
}

void MainMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MainMenu::OnLobbyNotificationCountUpdated);
    if (std::ranges::find(m_TransparentViewStates, suspendedBy) != m_TransparentViewStates.end())
        return;
    if (m_AnimatedBackground)
        m_AnimatedBackground.SetActive(false);
}

void MainMenu::OnExit() {
    PanelViewState::OnExit();
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MainMenu::OnLobbyNotificationCountUpdated);
    m_HubManager->OnLoginSuccessful.RemoveAll(this);
    m_HubManager->OnGameInviteReceived.RemoveAll(this);
    m_HubManager->OnHubPlayerProfileUpdated.RemoveAll(this);
    m_FrontEndViewStateManager->OnStateChanged_Post.RemoveAll(this);
    if (IsController()) {
        UnregisterAction(QVTInputAction::MainMenu_Friends);
        UnregisterAction(QVTInputAction::MainMenu_Settings);
        m_ErrorPopupSeen = false;
    }
}

} // namespace Corvanta
