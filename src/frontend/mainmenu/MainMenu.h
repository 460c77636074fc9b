#pragma once

#include "app/libs/reachability/IInternetStatus.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/stack/PanelViewState.h"
#include "frontend/stack/StateChangeType.h"
#include "hub/core/HubManager.h"

namespace Corvanta {

class AIGameLoader;
class CrossplayPopupController;
class DeepLinkController;
class FrontEndFTUE;
class FrontEndViewStateManager;
class ICorvantaInput;
class IconBarManager;
class ILumoraPlatformIconProvider;
class ILumoraUpsellController;
class IPlayerNetworkIdManager;
class LeaderboardStatsManager;
class LobbyNotificationsManager;
class MultiplayerConnectionHelper;
class PlayerNameController;
class PromotionalPopupsManager;
class RTAManager;
struct FrontEndSetupInformation;

/// The full edition's menu of menus: play, the player's games, the hub, settings, quitting and, in editions
/// that have them, the leaderboards with the player's rank. When it comes on top it greets the player with
/// at most one popup, or takes them back to what the last game left to do.
class MainMenu : public PanelViewState<FrontEndViewStateType::MainMenu> {
public:
    /// Screens over which the menu stays in view.
    static constexpr std::array m_TransparentViewStates = {
        FrontEndViewStateType::MessagePopup,
        FrontEndViewStateType::SettingsMenu,
        FrontEndViewStateType::QuitPopup,
        FrontEndViewStateType::RateThisApp,
        FrontEndViewStateType::LumoraUpsellPopup,
        FrontEndViewStateType::LoadingPopup,
        FrontEndViewStateType::FTUEPopup,
        FrontEndViewStateType::PromotionalPopup,
        FrontEndViewStateType::CrossplayPopup,
        FrontEndViewStateType::ControllerReconnectPopup,
        FrontEndViewStateType::RulebookPopup,
        FrontEndViewStateType::Connect,
        FrontEndViewStateType::LeaderboardEndOfSeasonPopup,
    };
    static constexpr const char* MainScreenLeaderboardPanelButtonHolderID = "LeaderboardPanelButtonHolder";
    static constexpr const char* kDefaultAvatarId = "DEFAULT_USER";

    void Construct(Named<UITools::BindingManager, kType> ui, AIGameLoader& aiGameLoader,
                   ILumoraUpsellController& upsell, HubManager& hub, IPlayerNetworkIdManager& networkIds,
                   PlayerNameController& playerName,
                   Named<UITools::BindingManager, "StaticBackgroundUI"> staticBackground,
                   Named<SceneObject, "AnimatedBackgroundUI"> animatedBackground, RTAManager& rateApp,
                   DeepLinkController& deepLinks, ICorvantaInput& input, PromotionalPopupsManager& promotions,
                   CrossplayPopupController& crossplay, FrontEndViewStateManager& stack,
                   LobbyNotificationsManager& lobbyNotifications, FrontEndSetupInformation& setup,
                   FrontEndFTUE& ftue, LeaderboardManager& leaderboards,
                   LeaderboardStatsManager& leaderboardStats, MultiplayerConnectionHelper& connection,
                   IInternetStatus& internet, IconBarManager* iconBar,
                   ILumoraPlatformIconProvider* platformIcons);

    void OnEnter() override;
    void OnExit() override;
    void OnSuspend(FrontEndViewStateType suspendedBy) override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    /// Shows how the last season ended, once per season and only to someone who played in it; the
    /// developer tools force it, for a season of their choosing (-1: the one before the current).
    Task<> CheckForShowingLeaderboardEndOfSeasonPopup(bool forceShow, int forceSeason);

private:
    using LeaderboardResult = LeaderboardReply<LeaderboardResponseItem>;
    void BindButtons();
    void OnStateChanged(FrontEndViewStateType type, StateChangeType change);
    void ShowRequiredPanel();
    void CheckForGameExitRedirect();
    void OnLobbyNotificationCountUpdated();
    /// Once for the games whose seat another player handed to the computer while this one was away.
    void TellOfHandedOverSeats();
    void OnHubPlayerProfileUpdated(const HubManager::Profile& signedIn);
    void SelectPlayButton();
    void ShowBackground();
    void RelinkButtons();
    void ShowBarActions();
    void ShowLeaderboardProgression();
    /// After a game, a gamepad's prompts are set up first; the way back into the lobby waits for them.
    void HookGameExitRedirect(bool isHooked);

    void OnLoginSuccessful();
    void RefreshBoardsIfSignedIn();
    void RunRequiredLeaderboardUpdates();
    Task<> SetLeaderboardPanelButton();
    void OnInternetReachabilityChanged(bool isReachable);
    Task<> ShowLeaderboardEndOfSeasonPopup(LeaderboardResult singlePlayer, LeaderboardResult multiplayer,
                                           int season);

    Task<> OnPlayPressed();
    Task<> OnMyGamesPressed();
    Task<> OnLeaderboardButtonPressed();
    Task<> OnLeaderboardProgressButtonPressed();
    void OnLumoraButtonPressedCB();
    void OnSettingsButtonPressed();
    void OnQuitButtonPressed();
    void OnRuleBookButtonPressed();

    AIGameLoader* m_AIGameLoader = nullptr;
    ILumoraUpsellController* m_UpsellController = nullptr;
    HubManager* m_HubManager = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    PlayerNameController* m_PlayerNameController = nullptr;
    /// The still picture that stands in for the animated one while a screen covers the menu.
    UITools::BindingManager* m_StaticBackground = nullptr;
    SceneObject m_AnimatedBackground;
    RTAManager* m_RateAppController = nullptr;
    DeepLinkController* m_DeepLinkController = nullptr;
    ICorvantaInput* m_Input = nullptr;
    PromotionalPopupsManager* m_PromotionalPopupsManager = nullptr;
    CrossplayPopupController* m_CrossplayPopupController = nullptr;
    FrontEndViewStateManager* m_FrontEndViewStateManager = nullptr;
    LobbyNotificationsManager* m_LobbyNotificationsManager = nullptr;
    FrontEndSetupInformation* m_FrontEndSetupInformation = nullptr;
    FrontEndFTUE* m_FrontEndFTUE = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    LeaderboardStatsManager* m_LeaderboardStatsManager = nullptr;
    MultiplayerConnectionHelper* m_MultiplayerConnectionHelper = nullptr;
    IInternetStatus* m_InternetStatus = nullptr;
    IconBarManager* m_IconBarManager = nullptr; ///< Only where a gamepad plays.
    ILumoraPlatformIconProvider* m_PlatformIconProvider = nullptr;

    bool m_OnlineAccessCheckInProgress = false;
    bool m_ErrorPopupSeen = false;
    bool m_IsPushingLumora = false;
    std::vector<Button*> m_MainMenuButtons;
};

} // namespace Corvanta
