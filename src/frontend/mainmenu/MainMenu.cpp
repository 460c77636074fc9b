/*
 * Runs the front end's main menu: it fills the panel, routes button presses to other screens and
 * keeps the player's name, game count and leaderboard rank current. OnEnter subscribes to the
 * managers' events and binds the buttons, OnSuspend and OnResume hide and restore the panel around
 * other screens, and OnExit takes the subscriptions off again. OnStateChanged reacts when the menu
 * has been entered and either follows a target left in FrontEndSetupInformation or offers a popup.
 * Button handlers and leaderboard updates are coroutines, so the top screen can change while they
 * wait; m_OnlineAccessCheckInProgress tells OnResume to stand aside during an access check.
 */
#include "frontend/mainmenu/MainMenu.h"

#include "ai/AIGameLoader.h"
#include "app/HelperMethods.h"
#include "app/logging/LoggingManager.h"
#include "app/player/PlayerNameController.h"
#include "app/services/LumoraUpsellController.h"
#include "app/services/RTAManager.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/ScopeExit.h"
#include "core/async/Wait.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "endgame/leaderboards/LeaderboardViewStates.h"
#include "frontend/mainmenu/PromotionalPopupsManager.h"
#include "frontend/popups/CrossplayPopupController.h"
#include "frontend/popups/MessagePopup.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewStateManager.h"
#include "frontend/stack/IconBarManager.h"
#include "frontend/start/FrontEndLobbyHelper.h"
#include "frontend/start/FrontEndSetupInformation.h"
#include "hub/accounts/age/KWSExtensions.h"
#include "hub/core/DeviceInfo.h"
#include "hub/core/ILumoraPlatformIconProvider.h"
#include "multiplayer/connection/MultiplayerConnectionHelper.h"
#include "multiplayer/notifications/LobbyNotificationsManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "tutorials/FrontEndFTUE.h"
#include "ui/input/ICorvantaInput.h"
#include "ui/platforms/DeepLinkController.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {

using Type = FrontEndViewStateType;
using Category = LeaderboardManager::LeaderboardCategory;

namespace {

// Gates the gamepad work in OnEnter, OnResume, OnSuspend and OnExit. Actions are registered and
// unregistered behind this same test, so its answer has to stay the same while the menu is
// entered.
bool IsController() {
    return ScriptingDefineChecker::IsVlwUseController();
}

/// The rank panel's slide of one category.
struct RankPanelIds {
    // Widget ids within the rank panel. SetLeaderboardPanelButton picks one set by category and
    // then fills either slide with the same code.
    const char *WithResult, *NoResult, *Stars, *Badge, *Progress;
};
constexpr RankPanelIds kOnlineRankPanel{"MainMenuOnlineModeWithResult", "MainMenuOnlineModeNoResult",
                                        "LeaderboardStarCountOnline", "EntryRankOnline",
                                        "LeaderboardOnlineProgressSlider"};
constexpr RankPanelIds kSingleRankPanel{"MainMenuSingleModeWithResult", "MainMenuSingleModeNoResult",
                                        "LeaderboardStarCountSingle", "EntryRankSingle",
                                        "LeaderboardSingleProgressSlider"};

// Both the subscriptions in BindButtons and their removal in OnExit depend on this, so the two
// must keep using the same test.
bool HasLeaderboards() {
    return ScriptingDefineChecker::IsLeaderboardFeatureEnabled();
}

void LogLeaderboard(std::string_view text) {
    LoggingManager::Log(LogFlags::Leaderboard, text);
}

// Without a platform object the answer is false, so the Lumora button is then not held back on
// account of age.
bool IsAgeRestricted() {
    Platform* platform = Platform::Get();
    return platform && platform->IsAgeRestricted();
}

} // namespace

// Must run before OnEnter, which uses these pointers without checking them. The menu keeps plain
// addresses and owns none of the services, so they have to outlive it. Only iconBar and
// platformIcons come in as pointers and may be null; the code tests both before use.
void MainMenu::Construct(Named<UITools::BindingManager, kType> ui, AIGameLoader& aiGameLoader,
                         ILumoraUpsellController& upsell, HubManager& hub,
                         IPlayerNetworkIdManager& networkIds, PlayerNameController& playerName,
                         Named<UITools::BindingManager, "StaticBackgroundUI"> staticBackground,
                         Named<SceneObject, "AnimatedBackgroundUI"> animatedBackground, RTAManager& rateApp,
                         DeepLinkController& deepLinks, ICorvantaInput& input,
                         PromotionalPopupsManager& promotions, CrossplayPopupController& crossplay,
                         FrontEndViewStateManager& stack, LobbyNotificationsManager& lobbyNotifications,
                         FrontEndSetupInformation& setup, FrontEndFTUE& ftue,
                         LeaderboardManager& leaderboards, LeaderboardStatsManager& leaderboardStats,
                         MultiplayerConnectionHelper& connection, IInternetStatus& internet,
                         IconBarManager* iconBar, ILumoraPlatformIconProvider* platformIcons) {
    PanelViewState::Construct(ui);
    m_AIGameLoader = &aiGameLoader;
    m_UpsellController = &upsell;
    m_HubManager = &hub;
    m_PlayerNetworkIdManager = &networkIds;
    m_PlayerNameController = &playerName;
    m_StaticBackground = &staticBackground.Value;
    m_AnimatedBackground = animatedBackground.Value;
    m_RateAppController = &rateApp;
    m_DeepLinkController = &deepLinks;
    m_Input = &input;
    m_PromotionalPopupsManager = &promotions;
    m_CrossplayPopupController = &crossplay;
    m_FrontEndViewStateManager = &stack;
    m_LobbyNotificationsManager = &lobbyNotifications;
    m_FrontEndSetupInformation = &setup;
    m_FrontEndFTUE = &ftue;
    m_LeaderboardManager = &leaderboards;
    m_LeaderboardStatsManager = &leaderboardStats;
    m_MultiplayerConnectionHelper = &connection;
    m_InternetStatus = &internet;
    m_IconBarManager = iconBar;
    m_PlatformIconProvider = platformIcons;
}

// Removing before adding keeps the subscription single. OnResume hooks again after each popup, and
// OnSuspend does not unhook for the screens in m_TransparentViewStates, so a plain add would make
// one bar set-up run the redirect several times.
void MainMenu::HookGameExitRedirect(bool isHooked) {
    if (!m_IconBarManager)
        return;
    m_IconBarManager->OnBarSetUp.Remove(this, &MainMenu::CheckForGameExitRedirect);
    if (isHooked)
        m_IconBarManager->OnBarSetUp.Add(this, &MainMenu::CheckForGameExitRedirect);
}

// Widgets are collected first, then events are hooked and the current state is shown by direct
// calls, since an event reports only later changes. What is subscribed here and in BindButtons has
// its counterpart in OnExit; a new subscription needs one there too.
void MainMenu::OnEnter() {
    PanelViewState::OnEnter();
    // Cleared because the menu can be entered more than once, and the list would otherwise keep
    // button pointers from the previous entry. It must be filled before
    // OnLobbyNotificationCountUpdated, which on a gamepad links the buttons in this list.
    m_MainMenuButtons.clear();
    // The order here is the order of vertical navigation. A button that the layout lacks is
    // skipped.
    for (const char* id : {"PlayButton", "MyGamesButton", "LeaderboardButton"})
        if (auto* binder = UI().GetBinding<UITools::BindButton>(id))
            m_MainMenuButtons.push_back(&binder->Widget());
    OnLobbyNotificationCountUpdated();
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                &MainMenu::OnLobbyNotificationCountUpdated);
    m_LobbyNotificationsManager->EnableAutoRefresh();
    m_AIGameLoader->Setup(true);
    BindButtons();
    UI().ShowSceneObject("LumoraButton",
                         HubManager::HasScreens() && KWSExtensions::HasAgeGateResult() && !IsAgeRestricted());
    m_HubManager->OnLoginSuccessful.Add(this, [this](const auto&) { OnLoginSuccessful(); });
    // An invite's own data is not used; it only prompts a refresh, and the new count then arrives
    // through OnNotificationCountUpdated.
    m_HubManager->OnGameInviteReceived.Add(this, [this](const auto&, const auto&, const auto&) {
        m_LobbyNotificationsManager->ForceImmediateRefresh();
    });
    m_HubManager->OnHubPlayerProfileUpdated.Add(this, &MainMenu::OnHubPlayerProfileUpdated);
    m_FrontEndViewStateManager->OnStateChanged_Post.Add(this, &MainMenu::OnStateChanged);
    // Shows the name and avatar at once, as the event hooked above fires only when the profile
    // changes later.
    OnHubPlayerProfileUpdated(m_HubManager->GetPublicProfile());
    ShowBackground();
    // Has to come after the Lumora button was shown or hidden above, because it overrides that
    // result. OnLobbyNotificationCountUpdated makes the same test, so a later count does not bring
    // the My games container back.
    if (ScriptingDefineChecker::IsFeatureReduced()) {
        UI().ShowSceneObject("LumoraButton", false);
        UI().ShowSceneObject("MyGamesContainer", false);
    }
    // A desktop window is left from its menu; a phone, a console and a browser have their own ways out.
    UI().ShowSceneObject("CloseButton", PlatformChecker::IsStandalone() && !IsController());
    if (IsController()) {
        m_IsPushingLumora = false;
        SelectPlayButton();
        if (HubManager::HasScreens())
            RegisterAction(QVTInputAction::MainMenu_Friends, [this] { OnLumoraButtonPressedCB(); });
        RegisterAction(QVTInputAction::MainMenu_Settings, [this] { OnSettingsButtonPressed(); });
        ShowBarActions();
        const std::string name = Platform::Get() ? Platform::Get()->GetDisplayName() : "";
        // An empty name, which is also what a missing platform gives, shows the placeholder
        // instead of a blank field.
        UI().SetTextField("ConsoleDisplayName", name.empty() ? "PlaceholderText" : name);
        if (m_PlatformIconProvider)
            UI().SetSprite("PlatformIcon",
                           m_PlatformIconProvider->GetForPlatform(VLW::Hub::DeviceInfo::GetDevicePlatform()));
        // On a gamepad the redirect is also tried directly on entry. The icon bar's event is
        // hooked only in OnResume, so it would not cover a first entry.
        CheckForGameExitRedirect();
    }
    Log::Info("[VQA: MAIN MENU LOADED]");
}

void MainMenu::BindButtons() {
    // A gamepad has actions for these too; but a button on show must answer whatever presses it.
    UI().SetButtonCallback("LumoraButton", [this] { OnLumoraButtonPressedCB(); });
    UI().SetButtonCallback("SettingsButton", [this] { OnSettingsButtonPressed(); });
    UI().SetButtonCallback("CloseButton", [this] { OnQuitButtonPressed(); });
    // The rank panel starts hidden and is shown by SetLeaderboardPanelButton once there is a
    // ranking to fill it with.
    UI().ShowSceneObject(MainScreenLeaderboardPanelButtonHolderID, false);
    if (HasLeaderboards()) {
        UI().SetButtonCallback("LeaderboardButton", [this] { OnLeaderboardButtonPressed(); });
        UI().SetButtonCallback("LeaderboardProgressScreenButton",
                               [this] { OnLeaderboardProgressButtonPressed(); });
        RefreshBoardsIfSignedIn();
        // A refresh can end while another screen is on top. The panel is left alone then, and
        // OnResume brings it up to date when the menu returns.
        m_LeaderboardManager->OnCacheRefreshed.Add(this, [this] {
            if (Controller().TopStateType() == kType)
                SetLeaderboardPanelButton();
        });
        m_InternetStatus->OnInternetReachabilityChanged.Add(this, &MainMenu::OnInternetReachabilityChanged);
    } else {
        UI().ShowSceneObject("LeaderboardButton", false);
        UI().ShowSceneObject("LeaderboardProgressScreenButton", false);
    }
    UI().SetButtonCallback("PlayButton", [this] { OnPlayPressed(); });
    UI().SetButtonCallback("MyGamesButton", [this] { OnMyGamesPressed(); });
    const bool hasRuleBook = IsController() || PlatformChecker::IsConsole();
    UI().ShowSceneObject("RuleBookButton", hasRuleBook);
    if (hasRuleBook) {
        UI().SetButtonCallback("RuleBookButton", [this] { OnRuleBookButtonPressed(); });
        // Runs the linking again now that the buttons are bound; the rule book button itself is
        // not part of m_MainMenuButtons.
        RelinkButtons();
    }
}

// The icon bar lists every button that a gamepad may have here; those that the menu does not offer now are
// hidden.
void MainMenu::ShowBarActions() {
    // Each action is set explicitly, shown or hidden, so nothing remains from an earlier state of
    // the bar. Leaderboard progression is hidden first and shown again by
    // ShowLeaderboardProgression where the feature exists.
    if (m_IconBarManager) {
        m_IconBarManager->ShowAction(QVTInputAction::MainMenu_Friends, HubManager::HasScreens());
        m_IconBarManager->ShowAction(QVTInputAction::MainMenu_LeaderboardProgression, false);
    }
    if (HasLeaderboards())
        ShowLeaderboardProgression();
}

// A gamepad opens the progress screen with a button of its own, named in the icon bar.
void MainMenu::ShowLeaderboardProgression() {
    UI().ShowSceneObject("LeaderboardProgressScreenButton", true);
    if (m_IconBarManager)
        m_IconBarManager->ShowAction(QVTInputAction::MainMenu_LeaderboardProgression, true);
    RegisterAction(QVTInputAction::MainMenu_LeaderboardProgression,
                   [this] { OnLeaderboardProgressButtonPressed(); });
}

void MainMenu::RelinkButtons() {
    HelperMethods::SetVerticalNavigationForButtonList(m_MainMenuButtons);
}

// The reverse of the end of OnSuspend: the still picture goes and the animated scene and the
// menu's panel come back. The animated scene is optional, hence the test.
void MainMenu::ShowBackground() {
    m_StaticBackground->ShowSceneObject("Panel", false);
    if (m_AnimatedBackground)
        m_AnimatedBackground.SetActive(true);
    UI().ShowSceneObject("Panel", true);
}

void MainMenu::SelectPlayButton() {
    m_Input->SelectSceneObject(UI().GetObject("PlayButton"));
}

// Hears every screen's changes while the menu is entered, its own included.
void MainMenu::OnStateChanged(FrontEndViewStateType type, StateChangeType change) {
    // The flag is set before the push because pushing is itself a state change that can lead back
    // here while DesiredFrontEndState still says Lumora. Without it the same screen would be
    // pushed again.
    if (m_FrontEndSetupInformation->DesiredFrontEndState == Type::Lumora && !m_IsPushingLumora) {
        m_IsPushingLumora = true;
        Controller().PushState(Type::Lumora);
        return;
    }
    if (change != StateChangeType::OnEnter || type != kType)
        return;
    // A game to return to takes precedence over the popups, so a player on the way back to a lobby
    // is not stopped by an offer.
    if (m_FrontEndSetupInformation->HaveTargetGame())
        CheckForGameExitRedirect();
    else
        ShowRequiredPanel();
}

// The checks stand in order of priority and each one returns once it has something to show, which
// keeps the menu to one popup per entry. For example, with both an upsell and a rating request
// due, only the upsell is pushed. A new popup belongs where its priority puts it, with its own
// return.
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
    if (m_PromotionalPopupsManager->TryOpenPromotionalPopup())
        return;
    m_FrontEndFTUE->TryShowAppStartResumePopup();
}

void MainMenu::CheckForGameExitRedirect() {
    FrontEndSetupInformation& setup = *m_FrontEndSetupInformation;
    // The failure is dealt with before any target and ends the call. The flag stops a second
    // message, since this method runs from several places and the exception stays set until the
    // callback given to ShowGameFailure resets the state.
    if (setup.FatalInGameException && !m_ErrorPopupSeen) {
        m_ErrorPopupSeen = true;
        FrontEndLobbyHelper::ShowGameFailure(Controller(), *m_HubManager, setup.FatalInGameException,
                                             [&setup] { setup.ResetDesiredFrontEndState(); });
        return;
    }
    // An existing lobby wins over the information for creating one. With neither, the method
    // returns without a reset, so a desired state such as Lumora is left for OnStateChanged to
    // read.
    if (setup.TargetLobby)
        FrontEndLobbyHelper::ContinueInMyGames(Controller(), setup.TargetLobby);
    else if (setup.TargetGameInformation)
        // The lobby's hint bar is set up as its screen enters; built here first, it would tell this redirect
        // that the bar is ready while the target is still set.
        FrontEndLobbyHelper::CreateLobby(Controller(), *setup.TargetGameInformation,
                                         setup.TargetGameVisibility);
    else
        return;
    // Comes last because the branches above read the target from setup. Once it is cleared, a
    // further bar set-up or state change finds no target and does not redirect twice.
    setup.ResetDesiredFrontEndState();
}

// Called directly by OnEnter and OnResume as well as by the event, so it always sets the whole
// state from the manager. With a count of 0 the badge is hidden though its text still becomes "0".
void MainMenu::OnLobbyNotificationCountUpdated() {
    if (ScriptingDefineChecker::IsFeatureReduced()) {
        UI().ShowSceneObject("MyGamesContainer", false);
        return;
    }
    UI().ShowSceneObject("MyGamesContainer", m_LobbyNotificationsManager->HasGamesInProgress());
    const int count = m_LobbyNotificationsManager->NotificationCount();
    UI().ShowSceneObject("MyGamesNotification", count > 0);
    UI().SetTextField("MyGamesNotificationCount", std::to_string(count));
    // The container may just have appeared or gone, so the gamepad's navigation is set up again.
    if (IsController())
        RelinkButtons();
    TellOfHandedOverSeats();
}

// Such a game leaves the player's lists, since the lobby no longer names them: it must not vanish unsaid.
void MainMenu::TellOfHandedOverSeats() {
    // The order of the tests matters: TakeHandedOverGames is not called while another screen is on
    // top. OnResume comes through here again, which gives the message its chance once the menu is
    // back.
    if (Controller().TopStateType() != kType || m_LobbyNotificationsManager->TakeHandedOverGames().empty())
        return;
    Controller()
        .PushState<MessagePopup>()
        .WithTitle(LocKeys::PopUps::TEXT_SEAT_HANDED_OVER_TITLE)
        .WithBodyText(LocKeys::PopUps::TEXT_SEAT_HANDED_OVER_BODY)
        .WithConfirmButton({})
        .WithConfirmButtonLabel(LocKeys::General::BUTTON_OK);
}

void MainMenu::OnHubPlayerProfileUpdated(const HubManager::Profile& signedIn) {
    // A child who waits for a parent still has the account, and goes by its one name.
    const HubManager::Profile& profile = signedIn ? signedIn : m_HubManager->AwaitingChildProfile();
    // With neither a signed-in nor a waiting profile, the locally kept player name and the default
    // avatar are used. The same name goes to the network id manager and to the menu, so other
    // players and this one see the same.
    const std::string name = profile ? profile->DisplayName : m_PlayerNameController->PlayerName();
    const std::string avatar = profile ? profile->Avatar : kDefaultAvatarId;
    m_PlayerNetworkIdManager->SetDisplayName(name);
    UI().SetTextField("LumoraUsername", name);
    // The picture arrives through a callback, so the name can be on show before it. A null sprite
    // or an error leaves the avatar that is already there.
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

// Presses are ignored while the hub is open. The tutorial prompt is awaited only where tutorials
// are not disabled, and if it reports that it took over, the play menu is not opened. The panel is
// hidden just before the push, after the last point at which the method can give up.
Task<> MainMenu::OnPlayPressed() {
    if (m_HubManager->IsHubOpen())
        co_return;
    if (!ScriptingDefineChecker::IsDisableFTUE() && co_await m_FrontEndFTUE->TryPromptBasicTutorial())
        co_return;
    UI().ShowSceneObject("Panel", false);
    Controller().PushState(Type::PlayMenu);
}

// Unlike Play, this asks whatever the edition says of tutorials; the prompter knows when it has nothing.
Task<> MainMenu::OnMyGamesPressed() {
    if (m_HubManager->IsHubOpen())
        co_return;
    if (co_await m_FrontEndFTUE->TryPromptBasicTutorial())
        co_return;
    UI().ShowSceneObject("Panel", false);
    Controller().PushState(Type::MyGamesMenu);
}

Task<> MainMenu::OnLeaderboardButtonPressed() {
    if (m_HubManager->IsHubOpen())
        co_return;
    // The check may put screens over the menu, and their closing resumes it. While the flag is set
    // OnResume returns early, so it does not reselect Play or rebuild the panel in the middle of
    // the check.
    m_OnlineAccessCheckInProgress = true;
    // Clears the flag when the coroutine ends, whichever way it ends, an exception included. If
    // the flag stayed set, OnResume would go on skipping its work.
    const ScopeExit clear([this] { m_OnlineAccessCheckInProgress = false; });
    if (co_await m_MultiplayerConnectionHelper->CanAccessOnlineGames(false, true))
        Controller().PushState(Type::LeaderboardScreen);
    else if (Controller().TopStateType() != Type::Connect)
        SelectPlayButton();
}

Task<> MainMenu::OnLeaderboardProgressButtonPressed() {
    if (m_HubManager->IsHubOpen())
        co_return;
    m_OnlineAccessCheckInProgress = true;
    const ScopeExit clear([this] { m_OnlineAccessCheckInProgress = false; });
    if (co_await m_MultiplayerConnectionHelper->CanAccessOnlineGames(true, true)) {
        Log::Info("MainMenu: OnLeaderboardProgressButtonPressed: Pushing LeaderboardProgressScreen");
        Controller().PushState(Type::LeaderboardProgressScreen);
    } else if (m_HubManager->IsHubLoggedIn()) {
        SelectPlayButton();
    }
}

// Everything that depends on the account is asked for again: invites and games, the boards, the
// season popup and the rank panel. The panel is also set again through OnCacheRefreshed, so the
// call here need not wait for the refresh.
void MainMenu::OnLoginSuccessful() {
    m_LobbyNotificationsManager->ForceImmediateRefresh();
    if (HasLeaderboards())
        m_LeaderboardManager->RefreshCache();
    RunRequiredLeaderboardUpdates();
    SetLeaderboardPanelButton();
}

void MainMenu::RunRequiredLeaderboardUpdates() {
    // The arguments mean no forcing and the season before the current one. The task is not
    // awaited, so the storage check below does not wait for the popup to be decided.
    CheckForShowingLeaderboardEndOfSeasonPopup(false, -1);
    if (HasLeaderboards())
        m_LeaderboardManager->RunLeaderboardPendingStorageCheckAndCleardown();
}

void MainMenu::OnInternetReachabilityChanged(bool isReachable) {
    // This re-reads the online state itself and hides the rank panel when there is no connection;
    // the button below follows the reported value directly.
    SetLeaderboardPanelButton();
    UI().ShowSceneObject("LeaderboardButton", isReachable);
}

// Hides the rank panel when the player is offline or signed out or when data is missing, and
// otherwise fills it from the leaderboard manager. Callers do not await it, so several runs may
// overlap; each one sets every widget it uses instead of relying on what an earlier run left.
Task<> MainMenu::SetLeaderboardPanelButton() {
    if (!HasLeaderboards())
        co_return;
    if (!m_LeaderboardManager->IsHubLoggedIn() || !m_LeaderboardManager->IsOnline()) {
        UI().ShowSceneObject(MainScreenLeaderboardPanelButtonHolderID, false);
        co_return;
    }
    const Category preference = m_LeaderboardManager->m_CurrentCategoryPreference;
    // A player who has not chosen a category yet gets the multiplayer board.
    const Category category = preference == Category::Unknown ? Category::Multiplayer : preference;
    auto rankingTask = m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(category);
    auto ranksTask = m_LeaderboardManager->GetRankingList(category);
    const LeaderboardResult ranking = co_await rankingTask;
    const auto ranks = co_await ranksTask;
    // The ranking and the list of ranks are both needed, as the progress is worked out from one
    // against the other. If either is missing the whole panel goes, so no old rank stays on show.
    if (!ranking || !ranks) {
        LoggingManager::LogWarning(LogFlags::Leaderboard, "LEADER_BOARD ranking data unavailable");
        UI().ShowSceneObject(MainScreenLeaderboardPanelButtonHolderID, false);
        co_return;
    }
    const auto progress =
        LeaderboardManager::GetPercentageOnCurrentRank(ranking->Ranking, ranking->Score, *ranks);
    LogLeaderboard(fmt::format("LEADER_BOARD Main Menu rank {0} pos {1} ranksCount {2} current {3} perc {4}",
                               ranking->Score, ranking->Position, ranks->size(), progress.Current.Name,
                               progress.Fraction));
    // Exactly one slide is visible for the two categories, and it has to match the set of ids
    // chosen below, or the values would be written to the hidden slide.
    UI().ShowSceneObject("LeaderboardPanelOnlineSlide", category == Category::Multiplayer);
    UI().ShowSceneObject("LeaderboardPanelSingleModeSlide", category == Category::SinglePlayer);
    const RankPanelIds& ids = category == Category::Multiplayer ? kOnlineRankPanel : kSingleRankPanel;
    UI().ShowSceneObject(ids.WithResult, true);
    UI().ShowSceneObject(ids.NoResult, false);
    UI().SetTextField(ids.Stars, std::to_string(ranking->Score));
    UI().SetSprite(ids.Badge, LeaderboardUtils::GetRankSpriteForRankName(ranking->Ranking, true));
    UI().SetSliderValue(ids.Progress, progress.Fraction);
    // Shown last, so that the panel does not appear before its score, badge and progress are in
    // place.
    UI().ShowSceneObject(MainScreenLeaderboardPanelButtonHolderID, true);
}

// Narrows down step by step: online and signed in, a valid current season, not seen yet, and a
// part played in either category. forceShow overrides the last two tests but not the first two.
Task<> MainMenu::CheckForShowingLeaderboardEndOfSeasonPopup(bool forceShow, int forceSeason) {
    LogLeaderboard("LEADERBOARD-HOF Running pop-up check");
    if (!m_LeaderboardManager->IsOnline() || !m_LeaderboardManager->IsHubLoggedIn()) {
        LogLeaderboard("LEADERBOARD-HOF Running pop-up check Not Online");
        co_return;
    }
    const int current = co_await m_LeaderboardManager->GetCurrentSeasonNumber();
    // A negative number means that there is no current season to count back from.
    if (current < 0)
        co_return;
    // With the current season at 7, a forceSeason of -1 gives 6, while a forceSeason of 3 gives 3.
    // Zero counts as a real choice, as only negative values select the default.
    const int season = forceSeason >= 0 ? forceSeason : current - 1;
    if (co_await m_LeaderboardStatsManager->HaveSeenSeasonEnd(season) && !forceShow) {
        LogLeaderboard(fmt::format("LEADERBOARD-HOF Already Seen Season {0}", season));
        co_return;
    }
    // The current season is requested as nullopt and any other by its number. With 7 current,
    // season 6 is asked for as 6 and a forced 7 as nullopt.
    const std::optional<int> requested = season == current ? std::nullopt : std::optional(season);
    auto singleTask = m_LeaderboardManager->GetPlayerCurrentRankingData(Category::SinglePlayer, requested);
    auto multiTask = m_LeaderboardManager->GetPlayerCurrentRankingData(Category::Multiplayer, requested);
    LogLeaderboard("LEADERBOARD-HOF Pop up running check");
    LeaderboardResult singlePlayer, multiplayer;
    // A failed request is logged and ends the check without marking the season as seen, so a later
    // sign-in can try again.
    try {
        singlePlayer = co_await singleTask;
        multiplayer = co_await multiTask;
    } catch (...) {
        LeaderboardManager::LogLeaderboardException(std::current_exception(), "End of Season Pop-up Check");
        co_return;
    }
    // For the log only: -1 marks a missing result, as distinct from 0 games played.
    const auto played = [](const LeaderboardResult& result) {
        return result ? result->GamesPlayedSinceReset : -1;
    };
    LogLeaderboard(fmt::format("LEADERBOARD-HOF Pop up running check mpGames {0}", played(multiplayer)) +
                   fmt::format("spGames {0}", played(singlePlayer)));
    if (LeaderboardManager::TookPartInSeason(singlePlayer) ||
        LeaderboardManager::TookPartInSeason(multiplayer) || forceShow) {
        co_await ShowLeaderboardEndOfSeasonPopup(singlePlayer, multiplayer, season);
    } else {
        LogLeaderboard("LEADERBOARD-HOF Pop up Do not show");
        // Nothing was played, so there is nothing to show; recording the season here spares the
        // two ranking requests at the next check.
        m_LeaderboardStatsManager->RecordSeenSeasonEnd(season);
    }
}

// The results are taken by value because the coroutine goes on using them after it has been
// suspended, when a caller's own objects might be gone.
Task<> MainMenu::ShowLeaderboardEndOfSeasonPopup(LeaderboardResult singlePlayer,
                                                 LeaderboardResult multiplayer, int season) {
    m_OnlineAccessCheckInProgress = true;
    const ScopeExit clear([this] { m_OnlineAccessCheckInProgress = false; });
    if (!co_await m_MultiplayerConnectionHelper->CanAccessOnlineGames(false, true)) {
        LogLeaderboard("LEADERBOARD-HOF Failed Online Access");
        co_return;
    }
    // Read after the wait, since the player may have moved on meanwhile. The popup is dropped
    // unless the menu or the Lumora screen is on top, so it does not break into a lobby or another
    // menu.
    const Type top = Controller().TopStateType();
    LogLeaderboard(fmt::format("Current State was {0}", ToString(top)));
    if (top != kType && top != Type::Lumora)
        co_return;
    if (m_HubManager->IsHubOpen())
        m_HubManager->CloseHub();
    auto& popup = Controller().PushState<LeaderboardEndOfSeasonPopupViewState>();
    LogLeaderboard("LEADERBOARD-HOF Displaying Pop-up");
    // The popup has to be pushed first, as the push returns the view state that is then given the
    // results.
    popup.DisplayPopup(singlePlayer, multiplayer, season);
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

// The menu has nothing beneath it to go back to here, so Back asks about quitting, just as the
// close button does.
void MainMenu::OnBackButtonPressed() {
    PanelViewState::OnBackButtonPressed();
    OnQuitButtonPressed();
}

void MainMenu::OnResume(FrontEndViewStateType resumedFrom) {
    PanelViewState::OnResume(resumedFrom);
    // The menu was covered by the access check's own screens; the handler that started the check
    // decides what happens next.
    if (m_OnlineAccessCheckInProgress)
        return;
    OnLobbyNotificationCountUpdated();
    // A popup over the menu left this subscribed.
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MainMenu::OnLobbyNotificationCountUpdated);
    // Removing first and adding again leaves one subscription, whether or not OnSuspend had
    // dropped it.
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Add(this,
                                                                &MainMenu::OnLobbyNotificationCountUpdated);
    OnHubPlayerProfileUpdated(m_HubManager->GetPublicProfile());
    SelectPlayButton();
    if (IsController()) {
        // Coming back on a gamepad, the redirect waits for the icon bar's set-up event instead of
        // running at once as in OnEnter.
        HookGameExitRedirect(true);
        ShowBarActions();
        RelinkButtons();
    }
    ShowBackground();
    TryBringOnTop();
    SetLeaderboardPanelButton();
    if (HasLeaderboards())
        RefreshBoardsIfSignedIn();
    SetLeaderboardPanelButton();
}

// The boards answer only a signed-in player, and a signed-out one has no place on them to show; a sign-in
// refreshes them then.
void MainMenu::RefreshBoardsIfSignedIn() {
    // SetLeaderboardPanelButton needs no call from here: OnCacheRefreshed triggers it when the new
    // data is in.
    if (m_HubManager->IsHubLoggedIn())
        m_LeaderboardManager->RefreshCache();
}

void MainMenu::OnSuspend(FrontEndViewStateType suspendedBy) {
    PanelViewState::OnSuspend(suspendedBy);
    // Under a popup the menu stays in sight, and its My games button keeps up with the games found meanwhile,
    // as the saved ones are at the start, under the offer to carry on with a tutorial.
    if (std::ranges::find(m_TransparentViewStates, suspendedBy) != m_TransparentViewStates.end())
        return;
    // Any other screen stands alone over the scenery, however it came: the play menu's limit of saved games
    // puts My games in the play menu's place, which uncovers the menu for an instant, and a game left for
    // another one opens My games straight over it.
    UI().ShowSceneObject("Panel", false);
    // Counts that change while the menu is covered are not followed; OnResume reads the current
    // one and subscribes again.
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MainMenu::OnLobbyNotificationCountUpdated);
    // The still picture keeps the scenery behind a screen that draws none of its own, as the hub's sheet.
    m_StaticBackground->ShowSceneObject("Panel", true);
    if (m_AnimatedBackground)
        m_AnimatedBackground.SetActive(false);
    // Otherwise the icon bar of the covering screen could set off the redirect while the menu is
    // not on top.
    if (IsController())
        HookGameExitRedirect(false);
}

// Undoes the subscriptions of OnEnter, BindButtons and OnResume. The handlers hold this menu's
// address, so one left behind would go on being called after the menu is gone.
void MainMenu::OnExit() {
    PanelViewState::OnExit();
    m_LobbyNotificationsManager->OnNotificationCountUpdated.Remove(
        this, &MainMenu::OnLobbyNotificationCountUpdated);
    m_HubManager->OnLoginSuccessful.RemoveAll(this);
    m_HubManager->OnGameInviteReceived.RemoveAll(this);
    m_HubManager->OnHubPlayerProfileUpdated.RemoveAll(this);
    m_FrontEndViewStateManager->OnStateChanged_Post.RemoveAll(this);
    // The same condition under which BindButtons subscribed.
    if (HasLeaderboards()) {
        m_InternetStatus->OnInternetReachabilityChanged.RemoveAll(this);
        m_LeaderboardManager->OnCacheRefreshed.RemoveAll(this);
    }
    if (IsController()) {
        HookGameExitRedirect(false);
        UnregisterAction(QVTInputAction::MainMenu_Friends);
        UnregisterAction(QVTInputAction::MainMenu_Settings);
        if (HasLeaderboards())
            UnregisterAction(QVTInputAction::MainMenu_LeaderboardProgression);
        // Lets the next entry report a new game failure.
        m_ErrorPopupSeen = false;
    }
}

} // namespace Corvanta
