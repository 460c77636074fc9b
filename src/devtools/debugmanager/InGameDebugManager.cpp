/*
 * Gives developers console commands and a text overlay inside a running game. OnCreated registers
 * the commands and a provider of log files with the console, and OnDestroyed takes them out again;
 * m_IsRegistered tells the other methods whether that took place. Commands either write straight
 * into GameState, drive the views, or set flags. Update goes on to read those flags through
 * ShowOverlay and OverlayLines, which turn them into the lines of the panel.
 */
#include "devtools/debugmanager/InGameDebugManager.h"

#include "ai/debug/AIDebugOverlay.h"
#include "app/switches/Edition.h"
#include "board/claims/TrainPlacingView.h"
#include "board/extras/MandalaView.h"
#include "core/data/Strings.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/console/DeveloperConsoleView.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "engine/input/Input.h"
#include "hub/core/HubManager.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "rules/content/DataProvider.h"
#include "rules/content/map/TurnTimerData.h"
#include "rules/queries/GameStateUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/GameViewRebuilder.h"
#include "session/timers/TurnTimerManager.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta {

CORVANTA_COMPONENT(InGameDebugManager)

namespace {

using Debug::Arg;

// The command descriptions spell out 10 and 1000 as text, so they have to change together with
// these values. kRecentCommands is how many commands the overlay asks for.
constexpr int kGivenCards = 10, kGivenPoints = 1000, kRecentCommands = 10;

} // namespace

// Keeps the addresses of its arguments, which therefore have to outlive this object's use of them.
// Only the ranking screen comes as a pointer: it may be null, and CanShowRankingCeremony tests for
// that.
void InGameDebugManager::Construct(DeveloperConsole& console, GameManager& gameManager, GameState& gameState,
                                   GameViewManager& viewManager, GameViewRebuilder& rebuilder, HudView& hud,
                                   LeaderboardRankingScreenView* rankingScreen,
                                   LocalPlayerManager& localPlayer, DataProvider& data,
                                   Container& container) {
    m_Console = &console;
    m_GameManager = &gameManager;
    m_GameState = &gameState;
    m_GameViewManager = &viewManager;
    m_GameViewRebuilder = &rebuilder;
    m_HudView = &hud;
    m_LeaderboardRankingScreenView = rankingScreen;
    m_LocalPlayerManager = &localPlayer;
    m_DataProvider = &data;
    m_Container = &container;
}

void InGameDebugManager::ReadFields(const Fields&) {
    m_Overlay = Object().GetComponentInChildren<UITools::BindingManager>(true);
}

// Where logging is switched off, the object destroys itself before it registers anything.
// m_IsRegistered is then not set, so Update and OnDestroyed return at once.
void InGameDebugManager::OnCreated() {
    if (!Edition::Current().IsLoggingEnabled) {
        Object().Destroy();
        return;
    }
    RegisterCommands();
    ShowGameButtons(true);
    // The texts are made when the provider is called, not now, so a saved file shows the game as
    // it stands at that moment. The lambda holds this object's pointer, so OnDestroyed has to
    // remove the provider.
    m_Console->AddSaveFileProvider(this, [this]() -> std::vector<DeveloperConsole::SaveFile> {
        return {{"LogFile.txt", m_GameManager->DEBUG_GetCommands(), false},
                {"GameState.txt", GameStateUtilities::DEBUG_DumpGameState(m_GameState), false},
                {"NetworkGameEvents.txt", m_GameManager->DEBUG_GetCommandsAsNetworkGameEvents(), true},
                {"NetworkTraffic.txt", m_GameManager->DEBUG_GetCommandTraffic(), false}};
    });
}

// Undoes what OnCreated set up, and only if it got that far. The console was given lambdas that
// point to this object; left in place, they would let a later command reach a destroyed one.
void InGameDebugManager::OnDestroyed() {
    if (!m_IsRegistered)
        return;
    m_Console->Unregister(this);
    m_Console->RemoveSaveFileProvider(this);
    ShowGameButtons(false);
}

// A container without a "DebugUI" binding is no error: the buttons are then left alone.
void InGameDebugManager::ShowGameButtons(bool isShown) {
    // The game binds them itself, as it starts.
    if (auto* ui = m_Container->TryResolve<UITools::BindingManager>("DebugUI")) {
        ui->ShowSceneObject("RefreshButton", isShown);
        ui->ShowSceneObject("EndGameButton", isShown);
    }
}

// Collects the commands in one list, hands it to the console in a single call and only then sets
// m_IsRegistered. The Add...Commands calls near the end extend the same list, so they have to
// stand before Take.
void InGameDebugManager::RegisterCommands() {
    Debug::ConsoleCommands commands("Corvanta::InGameDebugManager");
    // Makes a command that sets one bool of this class, chosen by a pointer to member. That
    // pointer is captured by value, since the command runs after this function's arguments are
    // gone.
    const auto flag = [&](const char* name, const char* description, bool InGameDebugManager::* shown) {
        commands.Add(
            name, description, [this, shown](bool isShow) { this->*shown = isShow; }, Arg<bool>("isShow"));
    };
    flag("ShowDebugGUI", "Show/Hide debug panel", &InGameDebugManager::m_ShowDebugGUI);
    flag("ShowCurrentPlayer", "Show/Hide Current Player", &InGameDebugManager::m_ShowCurrentPlayer);
    flag("ShowCurrentViewState", "Show/Hide Current GameViewState",
         &InGameDebugManager::m_ShowCurrentViewState);
    flag("ShowInitialPlayersReady", "Show/Hide Initial Players Ready",
         &InGameDebugManager::m_ShowInitialPlayersReady);
    flag("ShowRecentNetworkCommands", "Show/Hide Show RecentNetwork Commands",
         &InGameDebugManager::m_ShowRecentNetworkCommands);
    flag("ShowTurnNumber", "Show/Hide Turn Number", &InGameDebugManager::m_ShowTurnNumber);
    commands
        .Add(
            "ShowTurnTimerData", "Show/Hide Turn Timer Data",
            [this](bool isShow) {
                // Switching the timer lines on also switches the panel on, as no line shows
                // without it. Switching them off leaves the panel alone: after true and then
                // false, m_ShowDebugGUI is still true.
                m_ShowTurnTimerData = isShow;
                m_ShowDebugGUI |= isShow;
            },
            Arg<bool>("isShow"))
        .Add("AI_overlay", "Toggle AI overlay active",
             [this] {
                 m_Console->Hide();
                 // The overlay lies in the same scene; it is no service of it.
                 if (auto* overlay = Object().Parent().GetComponentInChildren<AIDebugOverlay>(true))
                     overlay->ToggleOverlay();
             })
        .Add("DumpGameState", "Dump the current Game State to the debug log",
             [this] { Log::Info(GameStateUtilities::DEBUG_DumpGameState(m_GameState)); })
        .Add("LogPlayerGameStates", "Log Player Game States",
             [this] {
                 Log::Info("Player Game States");
                 // Follows the turn order. A seat without a player state is left out, and one
                 // without lobby data is logged with an empty name.
                 for (const PlayerIdType seat : m_GameState->PlayerTurnOrder)
                     if (const auto* player = m_GameState->GetPlayerGameState(seat)) {
                         const auto* user =
                             m_GameState->LobbyData ? m_GameState->LobbyData->GetPlayerData(seat) : nullptr;
                         Log::Info(fmt::format("playerId {0}, name: {1}, playerGameState: {2}",
                                               ToString(seat), user ? user->DisplayName : "",
                                               player->ToString(*m_DataProvider)));
                     }
             })
        .Add("GiveLocalPlayer1000Points", "Give LocalPlayer +1000 Base Points",
             [this] { LocalPlayer().Score += kGivenPoints; })
        .Add(
            "GiveLocalPlayerCards", "Give LocalPlayer 10 Cards",
            [this](std::string colour) { GiveLocalPlayerCardsNamed(colour); }, Arg<std::string>("colour"))
        .Add("GiveLocalPlayerCardsEachColour", "Give LocalPlayer 10 Cards of Each Colour",
             [this] {
                 // The colours of this map's deck, which lists them as colour#count when it has its own.
                 const MapData& maps = m_DataProvider->m_Maps;
                 const MapRawData* map = maps.GetMapData(m_GameState->BaseMap);
                 if (map && !map->TrainCardCounts.empty()) {
                     // From "Blue#12" the part before the "#" is taken, "Blue"; an entry without a
                     // "#" is used whole, since substr takes npos as the rest of the string. The
                     // count is ignored: each entry that names a colour brings ten cards.
                     for (const std::string& entry : map->TrainCardCounts)
                         GiveLocalPlayerCardsNamed(entry.substr(0, entry.find('#')));
                     return;
                 }
                 // The deck's count is not used here either: apart from the two values passed
                 // over, each colour brings ten cards.
                 for (const auto& [colour, count] : maps.GetInitialDeckForMap(m_GameState->BaseMap))
                     if (colour != TrainColourType::Uninitialised && colour != TrainColourType::Grey)
                         GiveLocalPlayerCards(colour, kGivenCards);
             })
        .Add(
            "GiveLocalPlayerCardsNumbered", "Give LocalPlayer a given amount of cards for a specific colour",
            [this](int number, TrainColourType colour) {
                if (colour == TrainColourType::Uninitialised)
                    return Log::Warning("Failed to Parse Uninitialised as train colour");
                GiveLocalPlayerCards(colour, number);
            },
            Arg<int>("number"), Arg<TrainColourType>("colour"))
        .Add(
            "UseDebugScores", "Use Debug version of scores to quickly test end game score UI",
            [this](bool useTestScores) { DEBUG_UseDebugPoints = useTestScores; },
            Arg<bool>("useTestScores", true))
        .Add("MarkAllDestinationTicketsAsClaimed", "Mark All DestinationTickets As Claimed",
             [this] {
                 // Adds only tickets that are not yet on the completed list, so a second run with
                 // the same tickets changes nothing.
                 auto& player = LocalPlayer();
                 for (const auto& ticket : player.DestinationCardIds)
                     if (!Contains(player.CompletedDestinationCardIds, ticket))
                         player.CompletedDestinationCardIds.push_back(ticket);
             })
        .Add("SlideOpponentPanelsOut", "Slide Opponent Panels Out",
             [this] {
                 m_Console->Hide();
                 m_HudView->SlideOpponentPanels(SlideType::Out);
             })
        .Add("SlideOpponentPanelsIn", "Slide Opponent Panels In",
             [this] {
                 m_Console->Hide();
                 m_HudView->SlideOpponentPanels(SlideType::In);
             })
        .Add("ResetOpponentPanels", "Reset Opponent Panels",
             [this] {
                 m_Console->Hide();
                 m_HudView->Reset();
             })
        .Add("SlideLocalPanelOut", "Slide Local Panel Out",
             [this] {
                 m_Console->Hide();
                 m_HudView->SlideLocalPanel(SlideType::Out);
             })
        .Add("SlideLocalPanelIn", "Slide Local Panel In",
             [this] {
                 m_Console->Hide();
                 m_HudView->SlideLocalPanel(SlideType::In);
             })
        .Add("SlideHandOut", "Slide Hand Out",
             [this] {
                 m_Console->Hide();
                 View<HandView>().SlideOut({}, false);
             })
        .Add("SlideHandIn", "Slide Hand In",
             [this] {
                 m_Console->Hide();
                 View<HandView>().SlideIn({}, false);
             })
        .Add(
            "ReshuffleDeck", "Reshuffle Deck",
            [this](int count) {
                m_Console->Hide();
                View<DeckReshuffleView>().Reshuffle(count);
            },
            Arg<int>("count"))
        .Add(
            "TestTrainDiscard", "Test x train discard(s) for y player",
            [this](int count, PlayerIdType seat) {
                m_Console->Hide();
                m_HudView->AnimateTrainDiscardForPlayer(seat, count);
            },
            Arg<int>("count"), Arg<PlayerIdType>("playerIdType", PlayerIdType::Player2))
        .Add(
            "ShowPileCardSlideOut", "Test the TrainCardPilesView.ShowPileCardSlideOut method",
            [this](int pileNumber) {
                m_Console->Hide();
                View<TrainCardPilesView>().ShowPileCardSlideOut(pileNumber);
            },
            Arg<int>("pileNumber"))
        .Add("ClearPlacedRoutes", "Clear Placed Routes",
             [this] {
                 m_Console->Hide();
                 View<TrainPlacingView>().ClearPlacedRoutes();
             })
        .Add("StopAllClaimedRouteHighlights", "Stop All Claimed Route Highlights",
             [this] {
                 m_Console->Hide();
                 View<TrainPlacingView>().StopAllClaimedRouteHighlights();
             })
        .Add(
            "TestMandalas", "Test x number of mandala animations",
            [this](int mandalaCount) {
                View<MandalaView>().MandalaPopupAnim(mandalaCount);
                m_Console->Hide();
            },
            Arg<int>("mandalaCount"))
        .Add("LogCurrentUsersLobbyData", "Log All current lobby users data",
             [this] { LogCurrentUsersLobbyData(); })
        .Add(
            "ShowLeaderboardRankingCeremony", "Show Leaderboard Ranking Ceremony",
            [this](double startPerc, double percentageChange, std::string currentRank) {
                if (!CanShowRankingCeremony())
                    return;
                m_Console->Hide();
                // Percentages become fractions here: the defaults 0 and 100 turn into 0.0 and 1.0,
                // and 25 would turn into 0.25. CanShowRankingCeremony has already tested the
                // screen's pointer.
                m_LeaderboardRankingScreenView->ShowUITest(
                    m_LocalPlayerManager->PlayerId, float(startPerc / 100), float(percentageChange / 100),
                    currentRank, false, false);
            },
            Arg<double>("startPerc", 0), Arg<double>("percentageChange", 100),
            Arg<std::string>("currentRank", "Silver"));
    AddTableCommands(commands);
    AddCheckCommands(commands);
    AddExtrasCommands(commands);
    AddPostcardCommands(commands);
    AddBoardCommands(commands);
    m_Console->Register(this, commands.Take());
    m_IsRegistered = true;
}

// Logs nothing when the game has no lobby data. The owner is told apart by comparing each user id
// with LobbyOwnerId.
void InGameDebugManager::LogCurrentUsersLobbyData() const {
    const auto& lobby = m_GameState->LobbyData;
    if (!lobby)
        return;
    Log::Info("Lobby Users Lobby Owner " + lobby->LobbyOwnerId);
    for (const auto& [userId, user] : lobby->UserData)
        Log::Info(fmt::format(
            "\t Player {0} UserID:{1}: DisplayName:{2}: IsAI:{3}: ReplacedbyAI {4} ReplacedPlayerID {5} "
            "IsLobbyOwner {6}",
            ToString(user.PlayerIdType), userId, user.DisplayName, user.IsAI(), user.IsReplacedByAi(),
            user.ReplacedUserId, userId == lobby->LobbyOwnerId));
}

// Both the screen and a signed-in player are needed. A missing screen gives a silent false, while
// a player who is not signed in also gets a warning in the log.
bool InGameDebugManager::CanShowRankingCeremony() const {
    if (!m_LeaderboardRankingScreenView)
        return false;
    // The ranks come from the leaderboards, which answer only a signed-in player: without one every rank
    // would seem unknown.
    if (!m_Container->Resolve<VLW::Hub::HubManager>().IsHubLoggedIn()) {
        Log::Warning("The ranking ceremony needs a player signed in to the hub, whose ranks it shows");
        return false;
    }
    return true;
}

// Hands out the live state, not a copy: commands that write through it change GameState in place,
// without a game command. It throws when the local player has no seat, so callers need no null
// check.
PlayerGameState& InGameDebugManager::LocalPlayer() const {
    auto* player = m_GameState->GetPlayerGameState(m_LocalPlayerManager->PlayerId);
    if (!player)
        throw std::runtime_error("The local player has no seat in this game");
    return *player;
}

// Takes a colour by name, from the console or from a map's card list. A bad name is logged and
// leaves the hand unchanged, so the other colours of a list are still dealt.
void InGameDebugManager::GiveLocalPlayerCardsNamed(const std::string& colour) {
    const auto parsed = TryParseEnum<TrainColourType>(colour);
    // A hand holds no card of no colour: "Uninitialised" is refused like a name that is no colour.
    if (!parsed || *parsed == TrainColourType::Uninitialised)
        return Log::Warning("Failed to Parse " + colour + " as train colour");
    GiveLocalPlayerCards(*parsed, kGivenCards);
}

void InGameDebugManager::GiveLocalPlayerCards(TrainColourType colour, int count) {
    auto& hand = LocalPlayer().TrainCards;
    // A negative count is raised to 0 before the cast, because -3 as size_t would become a huge
    // number. So 3 appends three cards, and 0 or -3 appends none.
    hand.insert(hand.end(), size_t(std::max(count, 0)), colour);
    // The hand was changed directly in the state, so the views are rebuilt to match. This happens
    // once per call: a command that deals eight colours rebuilds eight times.
    m_GameViewRebuilder->Rebuild();
    m_Console->Hide();
}

void InGameDebugManager::Update() {
    if (!m_IsRegistered)
        return;
    // Shift and R count only while no text is being typed and the console is hidden, or a capital
    // R in a name would set this off.
    if (!IsTextBeingTyped() && !m_Console->IsVisible() && Input::IsKeyHeld("Shift") &&
        Input::WasKeyPressed("R"))
        m_GameManager->PrepareForRebuild();
    ShowOverlay();
}

// Builds the overlay text from the flags the commands set. m_ShowDebugGUI rules over the others:
// while it is off the list is empty, which ShowOverlay takes as the sign to hide the panel.
std::vector<std::string> InGameDebugManager::OverlayLines() const {
    std::vector<std::string> lines;
    if (!m_ShowDebugGUI)
        return lines;
    const GameState& state = *m_GameState;
    if (m_ShowCurrentViewState)
        lines.push_back("GameViewState " + ToString(m_GameViewManager->CurrentViewState()));
    if (m_ShowTurnNumber) {
        // The current player is asked for only when there is a turn order. Without one, or without
        // a state for that player, the turn number shows as 0.
        const auto* current =
            state.PlayerTurnOrder.empty() ? nullptr : state.GetPlayerGameState(state.CurrentPlayer());
        lines.push_back(fmt::format("Turn Start No {0} Current Player Turn No {1}", state.TurnStartCount,
                                    current ? current->PlayerTurnCount : 0));
    }
    if (m_ShowInitialPlayersReady)
        for (const PlayerIdType seat : state.PlayerTurnOrder)
            lines.push_back(fmt::format("{0} - Initial Tickets Ready {1}", ToString(seat),
                                        state.IsInitialTicketsChosen.GetData(seat)));
    if (m_ShowRecentNetworkCommands)
        lines.push_back(fmt::format("GameCommand Last Processed {0}\n{1}",
                                    View<GameCommandManager>().LastProcessedEventId,
                                    m_GameManager->DEBUG_GetRecentGameCommands(kRecentCommands)));
    // Falls back to an empty name when there is no lobby data or nobody is found for the seat.
    const auto nameOf = [&](PlayerIdType seat) -> std::string {
        const auto* user = state.LobbyData ? state.LobbyData->GetPlayerData(seat) : nullptr;
        return user ? user->DisplayName : "";
    };
    if (m_ShowCurrentPlayer && state.LobbyData && !state.PlayerTurnOrder.empty()) {
        lines.push_back(fmt::format("Current Player {0} - {1}", ToString(state.CurrentPlayer()),
                                    nameOf(state.CurrentPlayer())));
        lines.push_back(fmt::format("Acting Player {0} - {1}", ToString(state.ActingPlayerId),
                                    nameOf(state.ActingPlayerId)));
    }
    if (m_ShowTurnTimerData && state.LobbyData) {
        const auto& timer = View<TurnTimerManager>();
        // Two decimals: 7.5 seconds are shown as "7.50".
        const auto seconds = [](TimeSpan time) { return fmt::format("{0:.2f}", time.TotalSeconds()); };
        lines.push_back(timer.DEBUG_GetData());
        lines.push_back(fmt::format("Timer Running: {0}", timer.IsTimerRunning()));
        lines.push_back(fmt::format("Default Timer Finished: {0}", timer.IsDefaultTimerFinished()));
        lines.push_back(fmt::format("Timer State: {0}", ToString(timer.CurrentTurnTimerState())));
        lines.push_back("TurnTimer Current Player " + nameOf(timer.TurnPlayerId()));
        // Before any decision is timed the times count from year 1, which tells a developer nothing.
        const bool isTiming = timer.TurnPlayerId() != PlayerIdType::Uninitialised;
        lines.push_back("Normal Left " + (isTiming ? seconds(timer.NormalTimeLeft()) : "none") + " Reserve " +
                        (isTiming ? seconds(timer.ReserveTimeLeft()) : "none"));
        for (const auto& [userId, user] : state.LobbyData->UserData) {
            // kUnlimited is a marker, so it is caught before the value is formatted as seconds. A
            // player without a state counts as 0. The line thus ends in "unlimited", in "0.00", or
            // for a reserve of 90 in "90.00".
            const auto* player = state.GetPlayerGameState(user.PlayerIdType);
            lines.push_back(
                fmt::format("Player {0} - {1} + ", ToString(user.PlayerIdType), user.DisplayName) +
                "Total Reserve " +
                (player && player->ReserveTime == TurnTimerData::kUnlimited
                     ? std::string("unlimited")
                     : seconds(TimeSpan::FromSeconds(player ? player->ReserveTime : 0))));
        }
    }
    return lines;
}

// The panel needs both m_IsDebugPanelShown and at least one line. Its visibility is set even when
// there are no lines, so that it disappears once the last flag goes off. Without a BindingManager
// among the children, nothing is drawn.
void InGameDebugManager::ShowOverlay() {
    if (!m_Overlay)
        return;
    const auto lines = OverlayLines();
    m_Overlay->ShowSceneObject("Panel", m_IsDebugPanelShown && !lines.empty());
    if (!lines.empty())
        m_Overlay->SetTextField("DebugText", Strings::Join(lines, "\n"));
}

} // namespace Corvanta
