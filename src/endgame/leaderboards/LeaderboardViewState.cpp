/*
 * Drives the leaderboard screen: two boards split by single and online play, and a statistics
 * page. A tab press stores the choice, empties the lists, raises m_LatestRefresh and starts
 * RefreshData with that number. The loading coroutines carry the number through their waits and
 * give up when IsLatest rejects it, so a slow reply cannot draw over a newer choice. Replies go
 * into members first, and FillLeaderBoard then turns them into rows. Entering or resuming fetches
 * the two statistics tasks before any tab is pressed, because DisplayStatistics awaits those
 * stored tasks.
 */
#include "endgame/leaderboards/LeaderboardViewState.h"

#include "app/HelperMethods.h"
#include "app/logging/LoggingManager.h"
#include "app/storage/StorageManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/FavouriteMapManager.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "engine/scene/Assets.h"
#include "engine/widgets/ScrollList.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/IconBarManager.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "rules/content/DataProvider.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/CorvantaInputManager.h"
#include "ui/input/ICorvantaInput.h"

#include <algorithm>

namespace Corvanta {
namespace {

// Both boards' indicators are switched together whichever tab is open, so none is left on when the
// tab changes during a load.
constexpr const char* kLoadingIndicators[] = {"LeaderboardLoadingTop10", "LeaderboardLoadingLocalArea",
                                              "LeaderboardLoadingTop10HoF", "LeaderboardLoadingLocalAreaHoF"};
// Keys under which DisplayStatistics looks up the two records in the backend's statistics; a key
// that is not found yields DefaultStatistics.
constexpr const char* kStatisticsOnline = "corvanta_multiplayer";
constexpr const char* kStatisticsSinglePlayer = "corvanta_singleplayer";
// Rows asked for when the overview could not be read and so gives no count of its own.
constexpr int kDefaultTopEntries = 10;
constexpr int kMapsPerRow = 4;
// Height of one row of map scores; DisplayBestMapScores multiplies it by the row count to size the
// grid.
constexpr float kMapRowHeight = 300;
// Mid grey, used for tints when the favourite colour has no row in the player colour data.
constexpr Colour kUnknownColour{0.5f, 0.5f, 0.5f, 1};
/// Of the statistics page per second, with the stick all the way over: two seconds from top to end.
constexpr float kStatisticsScrollSpeed = 0.5f;

// Gives an empty Sprite for an empty or unknown name, so callers can pass whatever the data holds
// without asking Assets first.
Sprite SpriteNamed(const std::string& name) {
    return !name.empty() && Assets::HasSprite(name) ? Assets::LoadSprite(name) : Sprite{};
}

} // namespace

// Keeps only the addresses of what it is given and owns none of it, so all of these objects must
// outlive the state. It has to run before OnEnter, which uses them at once.
void LeaderboardViewState::Construct(Named<UITools::BindingManager, kType> leaderBoardUI,
                                     LeaderboardManager& leaderboardManager, DataProvider& dataProvider,
                                     LeaderboardStatsManager& leaderboardStatsManager,
                                     PlayerAvatarProvider& playerAvatarProvider, ICorvantaInput& input,
                                     IconBarManager& iconBarManager, StorageManager& storage) {
    m_BindingManager = &leaderBoardUI.Value;
    m_LeaderboardManager = &leaderboardManager;
    m_DataProvider = &dataProvider;
    m_LeaderboardStatsManager = &leaderboardStatsManager;
    m_PlayerAvatarProvider = &playerAvatarProvider;
    m_Input = &input;
    m_IconBarManager = &iconBarManager;
    m_Storage = &storage;
}

// Null in an edition without controller support. Callers use that null as the switch for
// everything to do with a gamepad, which is why it is tested so often here.
CorvantaInputManager* LeaderboardViewState::Gamepad() const {
    return ScriptingDefineChecker::IsVlwUseController() ? Controller().Gamepad() : nullptr;
}

void LeaderboardViewState::ToggleLearnABoutStarsIconForPlatfrom(UITools::BindingManager& ui,
                                                                const CorvantaInputManager* gamepad,
                                                                QVTInputAction action, bool isHelpRead) {
    // Two different questions: whether the edition supports a gamepad, and whether one is in use
    // right now. The icons follow the second, so picking up a mouse swaps them.
    const bool isController = IsPlayedByGamepad(gamepad);
    // The notification is for mouse or touch and goes once the help has been read. The controller
    // icon is a button prompt, so it stays even after that.
    ui.ShowSceneObject("LearnAboutStarsNotificationIcon", !isController && !isHelpRead);
    ui.ShowSceneObject("LearnAboutStarsControllerIcon", isController);
    if (isController)
        HelperMethods::BindControllerAction(ui, "LearnAboutStarsControllerIcon", action);
}

bool LeaderboardViewState::IsPlayedByGamepad(const CorvantaInputManager* gamepad) {
    return gamepad && gamepad->GetCurrentControlScheme() == QVTControlScheme::Gamepad;
}

// The new scheme in the argument is ignored and the current one is asked for again. That lets
// OnEnter call this with an empty value just to set the icons for the first time.
void LeaderboardViewState::OnControlSchemeChanged(QVTControlScheme) {
    ToggleLearnABoutStarsIconForPlatfrom(UI(), Gamepad(), QVTInputAction::LeaderboardScreen_ShowInfoPopup,
                                         m_Storage->GetBool(kStarsHelpReadKey, false));
    UI().ShowSceneObject("LumoraSignInControllerIcon", IsPlayedByGamepad(Gamepad()));
}

LeaderboardManager::LeaderboardCategory LeaderboardViewState::CurrentCategory() const {
    const bool single = m_currentPlayerTypeTab == Tabs::SingleMode;
    switch (m_currentTopLevelTab) {
    case CategoryTabs::Leaderboard: return single ? Category::SinglePlayer : Category::Multiplayer;
    case CategoryTabs::HallfOfame: return single ? Category::SinglePlayerHoF : Category::MultiplayerHoF;
    // Statistics has no board of its own, so it falls through to the single player value below.
    // RefreshData branches off to DisplayStatistics before it would ask for a category.
    case CategoryTabs::Statistics: break;
    }
    return Category::SinglePlayer;
}

// The current season's board for the chosen player type, even while the Hall of Fame is open. The
// season's end and its break are read from this board's overview.
LeaderboardManager::LeaderboardCategory LeaderboardViewState::MainCategory() const {
    return m_currentPlayerTypeTab == Tabs::SingleMode ? Category::SinglePlayer : Category::Multiplayer;
}

void LeaderboardViewState::OnEnter() {
    FrontEndViewState::OnEnter();
    UI().ShowSceneObject("Panel", true);
    // May come back null when the object has no ScrollList; OnUpdate checks for that before it
    // scrolls.
    m_ScrollRectStats = UI().GetObject("LeaderboardStatsMain").GetComponent<ScrollList>();
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("SingleModeTabButton", [this] { OnPressedPlayerTypeTab(Tabs::SingleMode); });
    UI().SetButtonCallback("OnlineModeTabButton", [this] { OnPressedPlayerTypeTab(Tabs::OnlineMode); });
    UI().SetButtonCallback("LeaderboardTabButton",
                           [this] { OnPressedTopLevelTab(CategoryTabs::Leaderboard); });
    UI().SetButtonCallback("HallOfFameTabButton", [this] { OnPressedTopLevelTab(CategoryTabs::HallfOfame); });
    UI().SetButtonCallback("StatisticsTabButton", [this] { OnPressedTopLevelTab(CategoryTabs::Statistics); });
    UI().SetButtonCallback("LumoraButton", [this] { LumoraSignIn(); });
    UI().SetButtonCallback("ButtonLearnAboutStars", [this] { ShowLearnAboutStars(true); });
    UI().SetButtonCallback("LearnAboutStarsCloseButton", [this] { ShowLearnAboutStars(false); });
    UI().ShowSceneObject("SeasonEndsContainer", false);
    // Sets the icons for the scheme already in use, since the event subscribed to below reports
    // later changes only.
    OnControlSchemeChanged({});
    if (CorvantaInputManager* gamepad = Gamepad()) {
        // Each subscription made here is taken back in OnExit. Without that the gamepad manager
        // would go on calling this state after the screen has closed.
        gamepad->ControlSchemeChangedEvent.Add(this, &LeaderboardViewState::OnControlSchemeChanged);
        gamepad->EventSystemSelectionChangedEvent.Add(this, &LeaderboardViewState::OnSelectionChanged);
        // The sign-in button is bound only for a player who is signed out on entering. OnExit
        // unregisters the action in either case.
        if (!m_LeaderboardManager->IsHubLoggedIn())
            RegisterAction(QVTInputAction::LeaderboardScreen_SignInLumora, [this] { LumoraSignIn(); });
        HelperMethods::BindControllerAction(UI(), "ConsoleLeftTrigger",
                                            QVTInputAction::LeaderboardScreen_ChangeTabLeft);
        HelperMethods::BindControllerAction(UI(), "ConsoleRightTrigger",
                                            QVTInputAction::LeaderboardScreen_ChangeTabRight);
    }
    // A gamepad's edition goes back with its button and changes tabs with its shoulders, whose prompts flank
    // the tabs.
    for (const char* prompt : {"ConsoleLeftTrigger", "ConsoleRightTrigger"})
        UI().ShowSceneObject(prompt, Gamepad() != nullptr);
    UI().ShowSceneObject("BackButton", !Gamepad());
    // Registered in every edition, outside the gamepad block, so these actions do not depend on
    // Gamepad() being present.
    RegisterAction(QVTInputAction::LeaderboardScreen_Back, [this] { OnBackButtonPressed(); });
    RegisterAction(QVTInputAction::LeaderboardScreen_ChangeTabLeft, [this] { ChangeTopLevelTab(-1); });
    RegisterAction(QVTInputAction::LeaderboardScreen_ChangeTabRight, [this] { ChangeTopLevelTab(1); });
    RegisterAction(QVTInputAction::LeaderboardScreen_ShowInfoPopup, [this] { ShowLearnAboutStars(true); });
    // Confirm has a meaning only while the help popup is open, where it closes it.
    // RefreshPromptBar shows its prompt under the same condition.
    RegisterAction(QVTInputAction::LeaderboardScreen_Confirm, [this] {
        if (m_LearnAboutStarsPopupOpen)
            ShowLearnAboutStars(false);
    });
    // Restores the player type that OnExit stored. Any preference other than Multiplayer, a Hall
    // of Fame category included, opens the single player tab.
    m_currentPlayerTypeTab = m_LeaderboardManager->CurrentCategoryPreference() == Category::Multiplayer
                                 ? Tabs::OnlineMode
                                 : Tabs::SingleMode;
    // The top-level tab is not remembered between visits. Both tabs must be set before the refresh
    // below, which presses them as they stand.
    m_currentTopLevelTab = CategoryTabs::Leaderboard;
    RefreshForResumeOrEnter();
}

// Coming back from another screen, such as the sign-in, may have changed whether the player is
// signed in. Everything is therefore loaded again, but with the tabs left as they were.
void LeaderboardViewState::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    RefreshForResumeOrEnter();
}

void LeaderboardViewState::OnExit() {
    FrontEndViewState::OnExit();
    // Only the player type is stored, reduced to one of the two main categories, which is the form
    // OnEnter compares against.
    m_LeaderboardManager->SetCurrentCategoryPreference(
        m_currentPlayerTypeTab == Tabs::OnlineMode ? Category::Multiplayer : Category::SinglePlayer);
    // Closing the popup also resets m_LearnAboutStarsPopupOpen. Otherwise the next visit would
    // start with the flag set, and Back would be spent on closing a popup.
    if (m_LearnAboutStarsPopupOpen)
        ShowLearnAboutStars(false);
    UI().ShowSceneObject("Panel", false);
    if (CorvantaInputManager* gamepad = Gamepad()) {
        gamepad->ControlSchemeChangedEvent.Remove(this, &LeaderboardViewState::OnControlSchemeChanged);
        gamepad->EventSystemSelectionChangedEvent.Remove(this, &LeaderboardViewState::OnSelectionChanged);
    }
    for (const auto action :
         {QVTInputAction::LeaderboardScreen_Back, QVTInputAction::LeaderboardScreen_ChangeTabLeft,
          QVTInputAction::LeaderboardScreen_ChangeTabRight, QVTInputAction::LeaderboardScreen_ShowInfoPopup,
          QVTInputAction::LeaderboardScreen_SignInLumora, QVTInputAction::LeaderboardScreen_Confirm})
        UnregisterAction(action);
}

void LeaderboardViewState::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    // With the help open, Back closes just the popup and stays on the screen; a second press
    // leaves for the main menu.
    if (m_LearnAboutStarsPopupOpen) {
        ShowLearnAboutStars(false);
        return;
    }
    BackToMainMenu(Controller());
}

// On a gamepad the player-type tabs need no press: moving onto one shows its board.
void LeaderboardViewState::OnSelectionChanged(SceneObject selected) {
    // The test against the current tab also ends a loop. OnPressedPlayerTypeTab selects the tab's
    // button itself, which can raise this event again, but by then m_currentPlayerTypeTab already
    // equals the tab and nothing more happens.
    for (const auto& [button, tab] : {std::pair("SingleModeTabButton", Tabs::SingleMode),
                                      std::pair("OnlineModeTabButton", Tabs::OnlineMode)})
        if (selected && selected == UI().GetObject(button) && m_currentPlayerTypeTab != tab)
            OnPressedPlayerTypeTab(tab);
}

void LeaderboardViewState::OnUpdate() {
    FrontEndViewState::OnUpdate();
    CorvantaInputManager* gamepad = Gamepad();
    if (!gamepad || !m_ScrollRectStats || m_currentTopLevelTab != CategoryTabs::Statistics)
        return;
    const Vector2 stick = gamepad->ReadActionValue(QVTInputAction::LeaderboardScreen_Scroll);
    // The dot product is the squared length, so ScrollDeadzone is measured against the square: a
    // stick held halfway counts as 0.25, not 0.5.
    if (glm::dot(stick, stick) < ScrollDeadzone)
        return;
    Vector2 position = m_ScrollRectStats->NormalisedPosition();
    // Scaling by the frame time makes the speed independent of the frame rate. A full push in a
    // frame of 0.02 s moves the page by 1 * 0.02 * 0.5 = 0.01 of its range. The clamp stops it at
    // either end.
    position.y = std::clamp(position.y + stick.y * Time::DeltaTime() * kStatisticsScrollSpeed, 0.f, 1.f);
    m_ScrollRectStats->SetNormalisedPosition(position);
}

void LeaderboardViewState::LumoraSignIn() {
    Controller().PushState(FrontEndViewStateType::Lumora);
}

void LeaderboardViewState::ChangeTopLevelTab(int change) {
    // Relies on the tabs being numbered 0 to 2. The ends do not wrap: a step of -1 from 0 is
    // clamped back to 0, which presses the same tab again and so reloads it.
    OnPressedTopLevelTab(CategoryTabs(std::clamp(int(m_currentTopLevelTab) + change, 0, 2)));
}

void LeaderboardViewState::RefreshForResumeOrEnter() {
    // Fetched once per entry or resume. Opening the statistics tab again awaits these same tasks
    // and does not ask the stats manager anew.
    m_CurrentFrontendStatsTask = m_LeaderboardStatsManager->GetCurrentLeaderboardStats();
    m_CurrentBackendStatsTask = m_LeaderboardStatsManager->GetBackendStats();
    // Puts default values on the page first, so figures from an earlier visit are not on view
    // while the new ones load.
    DisplayUIForStatData(DefaultStatistics(), DefaultStatistics(), LeaderboardStats{});
    ShowHideSignInArea();
    // Each press raises m_LatestRefresh, so the refresh started by the first is already superseded
    // when the second starts. The first is still needed for the selected state of the player-type
    // buttons.
    OnPressedPlayerTypeTab(m_currentPlayerTypeTab);
    OnPressedTopLevelTab(m_currentTopLevelTab);
}

void LeaderboardViewState::ShowHideSignInArea() {
    const bool isLoggedIn = m_LeaderboardManager->IsHubLoggedIn();
    UI().ShowSceneObject("LeaderboardLumoraSignIn", !isLoggedIn);
    // A first setting from the sign-in state alone. FillLeaderBoard sets the object again once it
    // knows whether the player is among the top rows.
    UI().ShowSceneObject("LeaderboardNoRankToShow", isLoggedIn);
}

void LeaderboardViewState::OnPressedPlayerTypeTab(Tabs tab) {
    m_currentPlayerTypeTab = tab;
    m_IsTabContentToBeRefreshed = true;
    UI().ShowSceneObject("SingleModeSelectedState", tab == Tabs::SingleMode);
    UI().ShowSceneObject("OnlineModeSelectedState", tab == Tabs::OnlineMode);
    SelectForController();
    // Clearing comes before the refresh because it turns the loading indicators on. RefreshData
    // can finish without waiting when the feature is disabled, and a later clear would leave the
    // indicators running for good.
    ClearCurrentTab();
    RefreshData(++m_LatestRefresh);
}

void LeaderboardViewState::OnPressedTopLevelTab(CategoryTabs tab) {
    m_currentTopLevelTab = tab;
    m_IsTabContentToBeRefreshed = true;
    // The calls below read m_currentTopLevelTab, so it is set before them: it decides which panels
    // show, whether the scroll prompt appears and which button gets the selection.
    SetTabStates();
    RefreshPromptBar();
    SelectForController();
    ClearCurrentTab();
    RefreshData(++m_LatestRefresh);
}

void LeaderboardViewState::SetTabStates() {
    const CategoryTabs tab = m_currentTopLevelTab;
    UI().ShowSceneObject("LeaderboardTabSelectedState", tab == CategoryTabs::Leaderboard);
    UI().ShowSceneObject("HallOfFameSelectedState", tab == CategoryTabs::HallfOfame);
    UI().ShowSceneObject("StatisticsSelectedState", tab == CategoryTabs::Statistics);
    UI().ShowSceneObject("LeaderboardTabDisabledState", tab != CategoryTabs::Leaderboard);
    UI().ShowSceneObject("HallOfFameDisabledState", tab != CategoryTabs::HallfOfame);
    UI().ShowSceneObject("StatisticsDisabledState", tab != CategoryTabs::Statistics);
    UI().ShowSceneObject("LeaderboardStatsPanel", tab == CategoryTabs::Statistics);
    UI().ShowSceneObject("LeaderboardMainPanel", tab == CategoryTabs::Leaderboard);
    UI().ShowSceneObject("LeaderboardMainPanelHoF", tab == CategoryTabs::HallfOfame);
    // The player-type tabs are hidden on the statistics page, which shows the figures of both
    // modes side by side.
    UI().ShowSceneObject("LeaderboardVerticalTabs", tab != CategoryTabs::Statistics);
}

void LeaderboardViewState::ClearCurrentTab() {
    for (const char* list : {"LeaderboardTop10EntryCollection", "LeaderboardLocalAreaEntryCollection",
                             "LeaderboardTop10EntryCollectionHoF", "LeaderboardLocalAreaEntryCollectionHoF"})
        UI().GetCollectionBinding(list).RemoveAllChildren();
    // Emptying the lists also starts the loading display, so whoever clears without loading
    // anything must hide the indicators afterwards, as the disabled case in RefreshData does.
    for (const char* indicator : kLoadingIndicators)
        UI().ShowSceneObject(indicator, true);
}

// With the feature down nothing can be drawn, but the player is told why rather than left with an empty
// screen.
Task<> LeaderboardViewState::RefreshData(int refresh) {
    if (m_LeaderboardManager->IsLeaderboardFeatureDisabled()) {
        ClearCurrentTab();
        for (const char* indicator : kLoadingIndicators)
            UI().ShowSceneObject(indicator, false);
        UI().ShowSceneObject("LeaderboardErrorMessage", true);
        Log::Info("LEADER_BOARD Currently experiencing issues");
        co_return;
    }
    // Read before the first wait and handed on to FillLeaderBoard, so the rows go into the lists
    // of the tab they were loaded for.
    const CategoryTabs tab = m_currentTopLevelTab;
    if (tab == CategoryTabs::Statistics) {
        DisplayStatistics(refresh);
        co_return;
    }
    const Category category = CurrentCategory();
    auto overview = co_await m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(category);
    // Another tab may have been pressed during the wait. Stopping here keeps this older reply out
    // of the members that the newer refresh fills.
    if (!IsLatest(refresh))
        co_return;
    // Stored before the call below, which reads this member when it decides whether to show the
    // error message.
    m_LeaderboardOverviewResponse = overview;
    // Started without being awaited: the countdown and error message are settled on their own, and
    // the rows do not wait for them.
    SetLeaderBoardOverviewUI(refresh);
    ShowHideSignInArea();
    LeaderboardReply<LeaderboardResponse> top;
    // A known empty board is not asked for its top rows, and `top` stays empty. A missing overview
    // is different: the board may well have entries, so the default number is requested.
    if (overview && overview->NumEntries < 1)
        Log::Info("LEADER_BOARD Leaderboard has no entries");
    else
        top = co_await m_LeaderboardManager->GetLeaderboardTopFewEntriesDataFromCache(
            category, overview ? overview->NumEntries : kDefaultTopEntries);
    auto neighbours = co_await m_LeaderboardManager->GetLocalAreaDataFromCache(category);
    auto ranking = co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(category);
    if (!IsLatest(refresh))
        co_return;
    // The three replies are stored together, after the last check, so the members never mix the
    // boards of two different refreshes.
    m_Top10LeaderboardResponse = top;
    m_playerNeighboursLeaderboardResponse = neighbours;
    m_playerRanking = ranking;
    FillLeaderBoard(refresh, tab);
}

// The top rows may be the whole board: a place there is praised only when it has stars and is not the
// board's last.
bool LeaderboardViewState::IsPraised(int index, int score, int rows, int entries) {
    // Takes the larger count, since the overview's may be 0 when it is missing. With 3 rows and 3
    // entries, index 2 is last and gets no praise. With 10 rows and 50 entries the last index is
    // 49, so index 9 is not last. On a board of one, the only player is not treated as last.
    const int board = std::max(entries, rows);
    const bool isLast = board > 1 && index == board - 1;
    return index < kPraisedPlaces && score > 0 && !isLast;
}

Task<> LeaderboardViewState::FillLeaderBoard(int refresh, CategoryTabs tab) {
    const std::string playerId = m_LeaderboardManager->GetPlayerID();
    // The break is judged by the main board's overview even for the Hall of Fame, because it is
    // that season's end that counts.
    const auto mainOverview =
        co_await m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(MainCategory());
    if (!IsLatest(refresh))
        co_return;
    // Clears again just before drawing, so rows are not added to ones already there. As this turns
    // the indicators on, they are hidden after it and not before.
    ClearCurrentTab();
    for (const char* indicator : kLoadingIndicators)
        UI().ShowSceneObject(indicator, false);
    const bool isHallOfFame = tab == CategoryTabs::HallfOfame;
    const bool isDownTime = LeaderboardUtils::IsInDownTime(mainOverview.get());
    UI().ShowSceneObject("HallofFameDowntimeTop10", isHallOfFame && isDownTime);
    UI().ShowSceneObject("HallofFameDowntimeLocal", isHallOfFame && isDownTime);
    // During the break the Hall of Fame shows its notices in place of rows. The congratulation and
    // the no-rank message are hidden too, as both speak of a place that is not shown.
    if (isHallOfFame && isDownTime) {
        UI().ShowSceneObject("LeaderboardCongratulation", false);
        UI().ShowSceneObject("LeaderboardNoRankToShow", false);
        co_return;
    }
    BindCollection& topRows = UI().GetCollectionBinding(isHallOfFame ? "LeaderboardTop10EntryCollectionHoF"
                                                                     : "LeaderboardTop10EntryCollection");
    BindCollection& localRows = UI().GetCollectionBinding(
        isHallOfFame ? "LeaderboardLocalAreaEntryCollectionHoF" : "LeaderboardLocalAreaEntryCollection");
    const auto& colours = m_DataProvider->m_LeaderboardRankColour;
    bool isAmongTop = false;
    if (m_Top10LeaderboardResponse) {
        const auto& items = m_Top10LeaderboardResponse->Items;
        const int entries = m_LeaderboardOverviewResponse ? m_LeaderboardOverviewResponse->NumEntries : 0;
        for (int index = 0; index < Count(items); ++index) {
            LeaderboardUtils::AddRowItem(colours, index, items[index], topRows, true, playerId, !isHallOfFame,
                                         LeaderboardArrow::None);
            // Stays true once one row matches. The test for an empty id keeps a signed-out player
            // from matching an entry that has no id either.
            isAmongTop = isAmongTop || (!playerId.empty() && items[index].VellowayId == playerId &&
                                        IsPraised(index, items[index].Score, Count(items), entries));
        }
    }
    const bool isLoggedIn = m_LeaderboardManager->IsHubLoggedIn();
    UI().ShowSceneObject("LeaderboardCongratulation", isAmongTop);
    UI().ShowSceneObject("LeaderboardNoRankToShow", !isAmongTop && isLoggedIn);
    // A praised player gets the congratulation instead of the neighbouring rows. UI() is passed as
    // the parent because LeaderboardNoRankToShow, the default name for a player without a place,
    // belongs to it.
    if (!isAmongTop && isLoggedIn)
        LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(
            playerId, m_playerNeighboursLeaderboardResponse.get(), colours, localRows, LeaderboardArrow::None,
            UI(), !isHallOfFame);
}

Task<> LeaderboardViewState::SetLeaderBoardOverviewUI(int refresh) {
    const bool isHallOfFame = m_currentTopLevelTab == CategoryTabs::HallfOfame;
    const Category category = CurrentCategory();
    const auto mainOverview =
        co_await m_LeaderboardManager->GetLeaderboardOverviewDataFromCache(MainCategory());
    if (!IsLatest(refresh))
        co_return;
    // Both kinds of board count down from the main overview; isHallOfFame chooses which countdown
    // is meant.
    LeaderboardUtils::SetLeaderBoardOverviewUI(UI(), mainOverview.get(), isHallOfFame, false);
    const auto status = co_await m_LeaderboardManager->GetLeaderboardStatusFromCache(category);
    const auto mainStatus = co_await m_LeaderboardManager->GetLeaderboardMainStatusFromCache();
    // Checked again after the second pair of waits, because the error message is shared by both
    // boards and must tell of the one now open.
    if (!IsLatest(refresh))
        co_return;
    // A signed-in player whose board could not be read at all is told so too, rather than shown an empty
    // board as if nobody had played.
    const bool isUnread = m_LeaderboardManager->IsHubLoggedIn() && !mainOverview;
    // One reason is enough to show the message. It is set either way, so a message left over from
    // an earlier load goes away once the board is in order.
    const bool isDown = m_LeaderboardManager->ShouldShowSeasonErrors(m_LeaderboardOverviewResponse.get()) ||
                        m_LeaderboardManager->IsLeaderboardFeatureDisabled() || isUnread ||
                        LeaderboardManager::HasDownStatus(status.get()) ||
                        LeaderboardManager::HasDownStatus(mainStatus.get());
    UI().ShowSceneObject("LeaderboardErrorMessage", isDown);
    if (isDown)
        Log::Info("LEADER_BOARD Currently experiencing issues");
}

// Stands in for a player without a record, who is shown the Bronze rank; the remaining fields keep
// their defaults.
LeaderboardStatisticsDto LeaderboardViewState::DefaultStatistics() {
    return {.HighestRankAchieved = "Bronze"};
}

Task<> LeaderboardViewState::DisplayStatistics(int refresh) {
    const bool isLoggedIn = m_LeaderboardManager->IsHubLoggedIn();
    UI().ShowSceneObject("LeaderboardStatsMain", isLoggedIn);
    UI().ShowSceneObject("LeaderboardLumoraSignIn", !isLoggedIn);
    // Signed out, the page offers only the sign-in, and the stored tasks are not awaited.
    if (!isLoggedIn)
        co_return;
    UI().ShowSceneObject("StatisticsLoading", true);
    const LeaderboardStats stats = co_await *m_CurrentFrontendStatsTask;
    const auto backend = co_await *m_CurrentBackendStatsTask;
    if (!IsLatest(refresh))
        co_return;
    // Falls back to the defaults at each step: no backend reply, no statistics in it, or no record
    // under this key. One mode can therefore show real figures while the other shows defaults.
    const auto entry = [&](const char* board) {
        if (backend && backend->Statistics)
            if (const auto* found = backend->Statistics->Find(board))
                return *found;
        return DefaultStatistics();
    };
    UI().ShowSceneObject("StatisticsLoading", false);
    DisplayUIForStatData(entry(kStatisticsOnline), entry(kStatisticsSinglePlayer), stats);
}

void LeaderboardViewState::DisplayUIForStatData(const LeaderboardStatisticsDto& online,
                                                const LeaderboardStatisticsDto& single,
                                                const LeaderboardStats& stats) {
    using LeaderboardUtils::NumberToText;
    using LeaderboardUtils::NumberToTextRounded;
    const auto showRecord = [&](const LeaderboardStatisticsDto& record, const char* icon, const char* rank,
                                const char* mostStars, const char* streak) {
        // With no rank recorded the icon is hidden and the lookup skipped, so no term is built
        // from an empty name.
        UI().ShowSceneObject(icon, !record.HighestRankAchieved.empty());
        if (!record.HighestRankAchieved.empty()) {
            UI().SetSprite(icon,
                           LeaderboardUtils::GetRankSpriteForRankName(record.HighestRankAchieved, false));
            UI().SetTextLocKey(rank, LeaderboardUtils::LocTermForRank(record.HighestRankAchieved));
        }
        UI().SetTextField(mostStars, NumberToText(record.MostStarsAchieved));
        UI().SetTextField(streak, NumberToText(record.LongestWinStreak));
    };
    showRecord(online, "HighestRankIconOnline", "HighestRankOnlineText", "StatMostStarsMP",
               "StatWinStreakMP");
    showRecord(single, "HighestRankIconSP", "HighestRankSPText", "StatMostStarsSP", "StatWinStreakSP");
    UI().SetTextField("StatGamesPlayedMP", NumberToText(stats.TotalGamesPlayedMP));
    UI().SetTextField("StatGamesWonMP", NumberToText(stats.TotalGamesWonMP));
    UI().SetTextField("StatGamesPlayedSP", NumberToText(stats.TotalGamesPlayedSP));
    UI().SetTextField("StatGamesWonSP", NumberToText(stats.TotalGamesWonSP));
    UI().SetTextField("StatTotalHoursPlayed", LeaderboardUtils::TimePlayedText(stats.TotalHoursPlayed));
    UI().SetTextField("StatTotalGamesPlayed",
                      NumberToText(stats.TotalGamesPlayedMP + stats.TotalGamesPlayedSP));
    UI().SetTextField("StatTotalGamesWon", NumberToText(stats.TotalGamesWonMP + stats.TotalGamesWonSP));
    // Without a counted game there is no mode played most, and no map either: neither is made up.
    const std::string mode = stats.GetMostCommonlyPlayedGameMode().Name;
    // An empty name means nothing was counted. Any name other than "Multiplayer" is shown as
    // single player.
    UI().SetTextLocKey("StatMostPlayedGameMode",
                       mode.empty()            ? LocKeys::Leaderboards::TEXT_STATISTIC_NONE_YET
                       : mode == "Multiplayer" ? LocKeys::Leaderboards::TEXT_STATISTIC_GAME_MODE_ONLINE_MODE
                                               : LocKeys::Leaderboards::TEXT_STATISTIC_GAME_MODE_SINGLE_MODE);
    UI().SetTextField("StatsTotalTicketsCompleted", NumberToText(stats.TotalTicketsCompleted));
    UI().SetTextField("StatsAverageTicketsPerGame", NumberToText(stats.GetAverageTicketsCompletedPerGame()));
    const std::string city = stats.GetMostCommonlyVisitedCity().Name;
    UI().ShowSceneObject("MostVisitedCity", !city.empty());
    UI().SetTextField("StatsMostVisitedCity", city);
    UI().SetTextField("StatsAverageLongestRoute", NumberToTextRounded(stats.LongestRouteCurrentAverage));
    // The completion rate is a fraction, so 0.456 becomes 45.6 and is shown as "46%". A half goes
    // to the even number: 0.125 gives 12.5 and then "12%".
    const double rate = 100.0 * stats.GetTicketCompletionRate();
    UI().SetTextField("StatsTicketCompletionRate", NumberToTextRounded(rate) + "%");
    UI().SetTextField("StatsAverageScore", NumberToTextRounded(stats.AverageScore));
    std::string map = stats.GetFavouriteMap().Name;
    UI().ShowSceneObject("StatsFavoriteMapImage", !map.empty());
    if (map.empty()) {
        UI().SetTextLocKey("StatsFavouriteMapName", LocKeys::Leaderboards::TEXT_STATISTIC_NONE_YET);
    } else {
        // A recorded map that the data does not hold is replaced by the default one, so the name
        // and picture below are both looked up for the same map.
        if (!m_DataProvider->m_Maps.HasMap(map))
            map = DefaultFavouriteMap;
        UI().SetTextLocKey("StatsFavouriteMapName", m_DataProvider->m_Maps.GetDisplayLocKey(map));
        const MapRawData* favouriteMap = m_DataProvider->m_Maps.GetMapData(map);
        const std::string mapSprite = favouriteMap ? favouriteMap->BaseMapImage : "";
        LoggingManager::Log(LogFlags::Leaderboard,
                            "LEADER_BOARD setting map " + map + " sprite " + mapSprite);
        UI().SetSprite("StatsFavoriteMapImage", SpriteNamed(mapSprite));
    }
    DisplayFavourites(stats);
    DisplayFavouriteTicket(stats);
    // A debug count below zero means the real scores. Zero already counts as made up and shows the
    // grid as it looks without any score.
    DisplayBestMapScores(m_DebugMapStatCount >= 0 ? WithMadeUpMapScores(stats) : stats);
}

// Takes the stats by value, so the made-up scores stay in this copy and the player's real ones are
// left alone.
LeaderboardStats LeaderboardViewState::WithMadeUpMapScores(LeaderboardStats stats) const {
    stats.MapHighScores = {};
    const std::vector<std::string> maps = m_DataProvider->m_Maps.GetAllMapIds();
    // Limited by the number of maps: a count of 50 with 12 maps gives 12 scores. They start at 1
    // because DisplayBestMapScores drops a score of zero.
    for (int index = 0; index < std::min(m_DebugMapStatCount, Count(maps)); ++index)
        stats.MapHighScores[maps[index]] = Random::Range(1, 100);
    return stats;
}

void LeaderboardViewState::DisplayFavouriteTicket(const LeaderboardStats& stats) {
    auto* shown = UI().GetObject("FavouriteMapManager").GetComponent<FavouriteMapManager>();
    if (!shown)
        return;
    const std::string entry = stats.GetFavouriteTicket().Name;
    const size_t colon = entry.find(LeaderboardStatsManager::MapToRouteDelimiter);
    // The entry holds the map id, the delimiter and then the ticket. Without a delimiter the map
    // id is left empty, so `map` is null and the substr on `colon` further down is not reached.
    const std::string mapId = colon == std::string::npos ? "" : entry.substr(0, colon);
    const MapRawData* map = mapId.empty() ? nullptr : m_DataProvider->m_Maps.GetMapData(mapId);
    const DestinationCardRawData* ticket = nullptr;
    if (map) {
        // Tickets belong to a map, so that map's data is set up before the ticket is looked up in
        // it.
        m_DataProvider->InitializeMapSpecificData(mapId);
        ticket = m_DataProvider->m_DestinationCardData->GetDestinationCardRawData(entry.substr(colon + 1));
    }
    UI().ShowSceneObject("FavouriteTicket", ticket != nullptr);
    // A ticket is found only after its map was, so `map` can be dereferenced here without a test
    // of its own.
    if (ticket)
        shown->SetFavouriteTicket(*map, *ticket);
    else
        shown->ClearFavouriteTicket();
}

void LeaderboardViewState::DisplayFavourites(const LeaderboardStats& stats) {
    // Before any game is counted nothing is anybody's favourite: no default is shown as if it were.
    const bool isAnyCounted = !stats.GetFavouriteCharacter().Name.empty();
    for (const char* piece :
         {"CharacterPositioner", "FavoriteColour", "LocomotivePreview", "CarriagePreview"})
        UI().ShowSceneObject(piece, isAnyCounted);
    if (!isAnyCounted) {
        for (const char* name : {"StatsFavouriteCharacterName", "StatsFavouriteColourName",
                                 "StatsFavouriteLocomotiveName", "StatsFavouriteCarriage"})
            UI().SetTextLocKey(name, LocKeys::Leaderboards::TEXT_STATISTIC_NONE_YET);
        // m_PlayerAvatar points at an avatar placed under this object, so it is set to null
        // together with the destruction of the children.
        HelperMethods::DestroyAllChildren(UI().GetObject("CharacterPositioner"));
        m_PlayerAvatar = nullptr;
        return;
    }
    const CosmeticData& cosmetics = m_DataProvider->m_CosmeticData;
    // An empty name is turned into the default id of that type. Colour, locomotive or carriage can
    // thus be missing from the counts although a character was counted.
    const auto favourite = [&](const NameCount& used, CosmeticType type) -> const CosmeticRawData& {
        return cosmetics.GetCosmeticOrDefault(
            used.Name.empty() ? cosmetics.GetDefaultUniqueId(type) : used.Name, type);
    };
    const CosmeticRawData& colour = favourite(stats.GetFavouriteColour(), CosmeticType::Colour);
    const PlayerColourRawData* tints =
        m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(colour.UniqueId);
    // The token tint colours the swatch and both train previews, while the avatar below takes the
    // portrait tint from the same row.
    const Colour token = tints ? tints->TokenTintColour : kUnknownColour;
    UI().SetImageColourField("FavoriteColour", token);
    UI().SetTextLocKey("StatsFavouriteColourName", tints ? tints->LocalisationKey : colour.LocalisationKey);

    const CosmeticRawData& character = favourite(stats.GetFavouriteCharacter(), CosmeticType::Character);
    UI().SetTextLocKey("StatsFavouriteCharacterName", character.LocalisationKey);
    const SceneObject positioner = UI().GetObject("CharacterPositioner");
    // This method runs again on each refresh, so the previous avatar is removed first; otherwise
    // the avatars would pile up in the same place.
    HelperMethods::DestroyAllChildren(positioner);
    m_PlayerAvatar = &m_PlayerAvatarProvider->GetAvatarForPlayer(
        character.UniqueId, tints ? tints->PortraitTintColour : kUnknownColour, positioner);

    const struct {
        NameCount Used;
        CosmeticType Type;
        const char *Name, *Preview, *Tint;
    } pieces[] = {
        {stats.GetFavouriteCarriage(), CosmeticType::Carriage, "StatsFavouriteCarriage", "CarriagePreview",
         "CarriagePreviewColour"},
        {stats.GetFavouriteLocomotive(), CosmeticType::Locomotive, "StatsFavouriteLocomotiveName",
         "LocomotivePreview", "LocomotivePreviewColour"},
    };
    // Carriage and locomotive differ only in the names of their fields, so one loop fills both
    // from the table above.
    for (const auto& piece : pieces) {
        const CosmeticRawData& row = favourite(piece.Used, piece.Type);
        UI().SetTextLocKey(piece.Name, row.LocalisationKey);
        UI().SetSprite(piece.Preview, SpriteNamed(row.GetCosmeticSpriteName()));
        UI().SetImageColourField(piece.Tint, token);
    }
}

void LeaderboardViewState::DisplayBestMapScores(const LeaderboardStats& stats) {
    std::vector<std::string> maps;
    // Maps without a positive score are left out, so a map that is merely listed with zero takes
    // no cell.
    for (const auto& [map, score] : stats.MapHighScores)
        if (score > 0)
            maps.push_back(map);
    // Sorted by map id, not by the translated name, so the order is the same in every language.
    std::ranges::sort(maps);
    BindCollection& grid = UI().GetCollectionBinding("MapScoresNoGrid");
    grid.RemoveAllChildren();
    UI().ShowSceneObject("MapScoresNone", maps.empty());
    // Rounds up to whole rows: 5 maps give (5 + 3) / 4 = 2 rows, 4 give 1, and none give 0.
    const int rows = (Count(maps) + kMapsPerRow - 1) / kMapsPerRow;
    for (int rowIndex = 0; rowIndex < rows; ++rowIndex) {
        BindingManager& row = grid.AddChild("Row_" + std::to_string(rowIndex));
        BindCollection& cells = row.GetCollectionBinding("MapRowMaps");
        for (int cell = 0; cell < kMapsPerRow; ++cell) {
            // Position in the sorted list: row 1, cell 2 is 1 * 4 + 2 = 6, the seventh map.
            const int index = rowIndex * kMapsPerRow + cell;
            if (index < Count(maps)) {
                BindingManager& map = cells.AddChild(maps[index]);
                map.SetTextLocKey("MapName", m_DataProvider->m_Maps.GetDisplayLocKey(maps[index]));
                const MapRawData* row = m_DataProvider->m_Maps.GetMapData(maps[index]);
                map.SetSprite("BestScoreMap", SpriteNamed(row ? row->BaseMapImage : ""));
                // `at` finds each score, because the ids in `maps` were taken from the keys of
                // this same collection.
                map.SetTextField("MapScore",
                                 LeaderboardUtils::NumberToText(stats.MapHighScores.at(maps[index])));
            } else {
                // The last row is filled up to four cells, so its maps keep the width they have in
                // full rows. With 5 maps the cells 5, 6 and 7 are such fillers, with their content
                // hidden and a fully transparent colour.
                BindingManager& filler = cells.AddChild("empty_" + std::to_string(index));
                filler.ShowSceneObject("MapStatsDataHolder", false);
                filler.SetImageColourField("MapGridColour", Colour{1, 1, 1, 0});
            }
        }
    }
    const SceneObject gridObject = UI().GetObject("MapScoresNoGrid");
    // The height follows the rows, 2 of them giving 600, and the width is kept. Without maps the
    // height is 0 and MapScoresNone is shown instead.
    gridObject.SetSize({gridObject.Size().x, rows * kMapRowHeight});
}

void LeaderboardViewState::ShowLearnAboutStars(bool show) {
    // Set before the calls at the end, which read it to choose the prompts and the button to
    // select.
    m_LearnAboutStarsPopupOpen = show;
    UI().ShowSceneObject("LearnAboutStarsPopup", show);
    // Once read, the help has nothing new to call attention to.
    if (show && !m_Storage->GetBool(kStarsHelpReadKey, false)) {
        // Written and saved only the first time the help is opened; later openings skip the
        // storage.
        m_Storage->SetBool(kStarsHelpReadKey, true);
        m_Storage->Save();
        UI().ShowSceneObject("LearnAboutStarsNotificationIcon", false);
    }
    RefreshPromptBar();
    SelectForController();
}

void LeaderboardViewState::RefreshPromptBar() {
    if (!Gamepad())
        return;
    // Both visibilities are set before the single Rebuild, which has to come last to take them in.
    m_IconBarManager->ShowAction(QVTInputAction::LeaderboardScreen_Confirm, m_LearnAboutStarsPopupOpen);
    m_IconBarManager->ShowAction(QVTInputAction::LeaderboardScreen_Scroll,
                                 m_currentTopLevelTab == CategoryTabs::Statistics);
    m_IconBarManager->Rebuild();
}

void LeaderboardViewState::SelectForController() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    // The popup comes first, so a gamepad cannot move among the tabs behind it. On the statistics
    // page nothing is selected, because the player-type buttons are hidden there and the stick
    // scrolls instead.
    if (m_LearnAboutStarsPopupOpen)
        m_Input->SelectSceneObject(UI().GetObject("LearnAboutStarsCloseButton"));
    else if (m_currentTopLevelTab != CategoryTabs::Statistics)
        m_Input->SelectSceneObject(UI().GetObject(
            m_currentPlayerTypeTab == Tabs::SingleMode ? "SingleModeTabButton" : "OnlineModeTabButton"));
}

} // namespace Corvanta
