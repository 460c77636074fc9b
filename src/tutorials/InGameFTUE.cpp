/*
 * Decides whether a tutorial or hint popup may appear during a game, shows one at a time on a
 * shared panel, and returns the player's answer as a task. Requests lead to TryShowGenericPopup,
 * which refuses, shows or queues them. Show marks the step and fills the panel; a button press
 * then runs HidePopup, which opens the next waiting popup before the answer goes out. The stored
 * GameTutorial records tell what was already seen, while m_IsShown and m_Waiting keep popups from
 * overlapping. Construct has to run first, as the other methods work through the pointers it
 * keeps.
 */
#include "tutorials/InGameFTUE.h"

#include "app/HelperMethods.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Selectable.h"
#include "hud/IHudBoard.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/menus/PauseMenuView.h"
#include "hud/popups/ScreenPlacement.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "rules/state/GameState.h"
#include "tutorials/FTUEStorage.h"
#include "tutorials/InGameFTUEPopupView.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {
namespace {

using State = GameTutorial::State;

const std::map<std::string, int, std::less<>> kMapSeeds = {
    {"Kettrim", 1100001}, {"Brennor", 1100002}, {"Yarrowin", 1100003}};
/// The first computer player moves first, and the player second.
const std::vector<PlayerIdType> kDefaultPlayerOrderOverride = {PlayerIdType::Player2, PlayerIdType::Player1,
                                                               PlayerIdType::Player3, PlayerIdType::Player4,
                                                               PlayerIdType::Player5};
// Empty, so GetPlayerOrderOverride falls back to the default order for every map.
const std::map<std::string, std::vector<PlayerIdType>, std::less<>> kMapPlayerOrderOverrides;
/// No train card is forced onto the deck.
const std::map<std::string, CardList, std::less<>> kMapTopTrainCardsOverrides = {
    {"Kettrim", {}}, {"Brennor", {}}, {"Yarrowin", {}}};

constexpr std::string_view kCloseTerm = LocKeys::FTUE::BUTTON_HINT_FTUE_CLOSE_POPUP;
/// The bright margin round what a popup speaks of, in pixels.
constexpr float kFocusMargin = 24;

/// With two buttons the pad moves only between them.
void SetExplicitTwoButtonNavigation(Selectable& button1, Selectable& button2) {
    HelperMethods::SetButtonNavigation(button1, nullptr, &button2);
    HelperMethods::SetButtonNavigation(button2, &button1);
}

/// A lone button keeps the selection while its popup is open. It has no neighbours rather than no navigation,
/// which would also keep the pad from finding it.
void DisableButtonNavigation(Selectable& button, bool isDisabled) {
    // Passing false gives the button back to automatic navigation, as SetHudUIToPreviousTarget
    // does with Button1 once a popup closes.
    if (isDisabled)
        HelperMethods::SetButtonNavigation(button);
    else
        button.Links.Mode = Navigation::ModeType::Automatic;
}

/// The labels of the two buttons of a page. Most pages have one button that closes them.
std::pair<std::string_view, std::string_view> ButtonTerms(std::string_view contentName) {
    // The labels hang on the page's name alone, so renaming a page can change its buttons.
    // "Dunmarrow_StartGame" gets cancel and accept; "BrennorTormuns_StartGame" is turned away by
    // its prefix, falls through the later tests and gets two close labels, since it reports news
    // and offers no choice.
    if (contentName.ends_with("_StartGame") && !contentName.starts_with("Ostrivel") &&
        !contentName.starts_with("Tormuns") && !contentName.starts_with("Ulbrand") &&
        !contentName.starts_with("Brennor"))
        return {LocKeys::FTUE::BUTTON_HINT_FTUE_CANCEL_FTUE, LocKeys::FTUE::BUTTON_HINT_FTUE_ACCEPT_FTUE};
    // This page hides Button1, so the player sees just the second label.
    if (contentName == "Yarrowin_FamiliarRules")
        return {kCloseTerm, LocKeys::FTUE::BUTTON_HINT_FTUE_FAMILIAR_RULES};
    if (contentName == "KettrimTicketsIncomplete")
        return {LocKeys::FTUE::BUTTON_TUTORIAL_DRAW_TICKETS, LocKeys::FTUE::BUTTON_HINT_FTUE_TELL_MORE_LATER};
    // Meant for the first of two pages: "Yarrowin_CardCombine1" and "Grisvald_CountryTickets1" get
    // a "next" label here. A new page whose name ends in 1 would get it too.
    if (contentName.ends_with("1"))
        return {LocKeys::FTUE::BUTTON_HINT_FTUE_NEXT_POPUP, kCloseTerm};
    return {kCloseTerm, kCloseTerm};
}

} // namespace

// Keeps plain pointers and takes no ownership, so what is passed in must outlive this object. The
// four references are used without a check. The view pointers, the board and the game state may be
// null: without a popup view nothing is shown, and without the others the step that needs them is
// left out.
void InGameFTUE::Construct(FTUEStorage& tutorials, ICorvantaInput& input, ILobbyManager& lobbies,
                           ICurrentLobbyProvider& currentLobby, InGameFTUEPopupView* popup, HandView* hand,
                           DestinationCardsHandView* tickets, PauseMenuView* pauseMenu, IHudBoard* board,
                           const GameState* gameState) {
    m_FtueStorage = &tutorials;
    m_InputManager = &input;
    m_LobbyManager = &lobbies;
    m_CurrentLobbyProvider = &currentLobby;
    m_Popup = popup;
    m_HandView = hand;
    m_DestinationCardsHandView = tickets;
    m_PauseMenuView = pauseMenu;
    m_Board = board;
    m_GameState = gameState;
}

void InGameFTUE::Initialize() {
    // A tutorial counts as in progress as soon as its own game is opened. Hint maps are left alone
    // here; their state follows from the answer to the start hint.
    if (CurrentLobby() && IsCurrentGameATutorial())
        SetTutorialState(State::InProgress);
}

// Null when there is no current game, so callers check the result before they read the lobby.
LobbyPtr InGameFTUE::CurrentLobby() const {
    const std::optional<std::string> gameId = m_CurrentLobbyProvider->CurrentGameId();
    return gameId ? m_LobbyManager->GetCachedLobbyData(*gameId) : nullptr;
}

std::string InGameFTUE::CurrentMapId() const {
    const LobbyPtr lobby = CurrentLobby();
    return lobby ? lobby->LobbyRoomData.MapName : "";
}

bool InGameFTUE::IsCurrentGameATutorial() const {
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(CurrentMapId());
    return tutorial && IsTutorialForCurrentGame(*tutorial);
}

// A tutorial record belongs to one game by its id, so another game on the same map does not count
// as the tutorial. Hint records go by the map's name instead.
bool InGameFTUE::IsTutorialForCurrentGame(const GameTutorial& tutorial) const {
    const LobbyPtr lobby = CurrentLobby();
    return tutorial.IsTutorial() && lobby && tutorial.m_GameId == lobby->GameId;
}

// Hints show in single-player, pass-and-play, invite-only and long-distance games.
bool InGameFTUE::IsHintForCurrentGame(const GameTutorial& tutorial) const {
    const LobbyPtr lobby = CurrentLobby();
    // Declining the start hint sets Skipped, and from then on this test refuses the map's other
    // hints.
    return tutorial.IsHint() && tutorial.m_State != State::Skipped && lobby && !lobby->IsOnline() &&
           !lobby->IsCompanionApp() && lobby->LobbyRoomData.MapName == tutorial.m_MapName;
}

void InGameFTUE::SetTutorialState(GameTutorial::State state) {
    std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(CurrentMapId());
    // Storage is written just for a real change, so setting the same state twice saves once.
    if (!tutorial || tutorial->m_State == state)
        return;
    tutorial->m_State = state;
    m_FtueStorage->SaveTutorial(*tutorial);
}

// Records, the first time the player leaves the tutorial's game, that the resume prompt is dealt
// with. It does nothing in another game on the same map.
void InGameFTUE::OnTutorialLeft() {
    std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(CurrentMapId());
    if (!tutorial || !IsTutorialForCurrentGame(*tutorial))
        return;
    // Of the tutorial maps Kettrim lists this step and Brennor does not, so for Brennor the search
    // finds nothing and nothing is saved. The pointer leads into the local record; the change
    // lasts through the save below.
    bool* prompted = tutorial->Steps.Find("m_IsAppStartResumePrompted");
    if (!prompted || *prompted)
        return;
    *prompted = true;
    m_FtueStorage->SaveTutorial(*tutorial);
}

// Gives an empty object while no popup is open, so a caller cannot pick up the button of a hidden
// panel.
SceneObject InGameFTUE::GetButton1() const {
    return m_IsShown && m_Popup ? m_Popup->UI().GetObject("Button1") : SceneObject();
}

// Kettrim yields 1100001, while a map without an entry, such as Dunmarrow, yields 0.
int InGameFTUE::GetSeed() const {
    const auto seed = kMapSeeds.find(CurrentMapId());
    return seed == kMapSeeds.end() ? 0 : seed->second;
}

std::optional<std::vector<PlayerIdType>> InGameFTUE::GetPlayerOrderOverride() const {
    const auto order = kMapPlayerOrderOverrides.find(CurrentMapId());
    return order == kMapPlayerOrderOverrides.end() ? kDefaultPlayerOrderOverride : order->second;
}

// An absent value and an empty list are different answers: Kettrim, Brennor and Yarrowin return a
// list with no cards in it, other maps return no list at all.
std::optional<CardList> InGameFTUE::GetTopTrainCardsOverride() const {
    const auto cards = kMapTopTrainCardsOverrides.find(CurrentMapId());
    return cards == kMapTopTrainCardsOverrides.end() ? std::nullopt : std::optional(cards->second);
}

// The shared routine: nothing is shown outside the map's tutorial or hint game, a second time, or with the
// tutorials switched off.
Task<bool> InGameFTUE::TryShowGenericPopup(Popup popup) {
    // Cleared on each request and set again in SetCurrentSelectionTarget, so right after the call
    // it tells whether this request opened a popup. For a request that has to wait it stays false
    // until its turn, even though another popup is on screen.
    OpenPopupFlagSet = false;
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap(popup.MapId);
    // A refused request still gives a finished task, holding the request's ContinueValue, so
    // callers can await it without knowing whether a popup appeared.
    if (!tutorial || !(IsTutorialForCurrentGame(*tutorial) || IsHintForCurrentGame(*tutorial)))
        return CompletedTask(popup.ContinueValue);
    // The test for a missing panel has to stay ahead of Show, because the methods that fill and
    // close the panel use m_Popup without checking it.
    if (tutorial->Steps.at(popup.Step) || ScriptingDefineChecker::IsDisableFTUE() || !m_Popup)
        return CompletedTask(popup.ContinueValue);
    // The promise is copied into the queue and into the button callbacks. The task returned below
    // completes only because those copies share one outcome.
    const Queued queued{std::move(popup), {}};
    if (m_IsShown)
        m_Waiting.push_back(queued);
    else
        Show(queued);
    return queued.Result.GetTask();
}

// Opens a request, or returns false after settling it when its step has been shown in the
// meantime. The record is read afresh, since a waiting request may be much older than the last
// save.
bool InGameFTUE::Show(const Queued& queued) {
    const Popup& popup = queued.Request;
    GameTutorial tutorial = m_FtueStorage->GetTutorialForMap(popup.MapId).value();
    // The same hint can be asked for twice while another popup is open. Both requests passed the
    // first check and wait; the first to open marks the step, and the second ends here with its
    // ContinueValue.
    if (tutorial.Steps.at(popup.Step)) {
        queued.Result.SetResult(popup.ContinueValue);
        return false;
    }
    // Saved as the popup opens, not when it is answered, so a game left with the popup still open
    // does not show it again.
    if (popup.SetsStep) {
        tutorial.Steps.at(popup.Step) = true;
        m_FtueStorage->SaveTutorial(tutorial);
    }
    // The page is chosen first, because FrameFocus measures the sheet with that page on it.
    ShowPopup(popup.ContentName);
    FrameFocus(popup.IsAboutLastClaim);
    SetButton("Button1", popup.IsButton1Shown, popup.Button1Value, queued.Result);
    SetButton("Button2", popup.IsButton2Shown, popup.Button2Value, queued.Result);
    SetCurrentSelectionTarget(popup.IsButton1Shown, popup.IsButton2Shown);
    return true;
}

void InGameFTUE::ShowNext() {
    // Loops because Show may settle a request without opening anything. With two stale requests
    // ahead of a fresh one, all three leave the queue in one call and the third is on screen. It
    // stops at the first popup that opens.
    while (!m_IsShown && !m_Waiting.empty()) {
        // Taken out of the queue before it is shown, so that a request is handled once.
        const Queued next = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        Show(next);
    }
}

// Every page is a child of the one panel's chooser: no page brings a panel of its own, so there is nothing to
// make for a page and destroy when it closes, and closing only hides the panel.
namespace {

/// The pages that tell the player to press something, in the words of a finger and of a pointer.
struct PointerWords {
    std::string_view Content;
    const char* Text;
    const char* Touch;
    const char* Click;
};
constexpr PointerWords kPointerWords[] = {
    {"KettrimObjectives", "KettrimObjectivesText", LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_OBJECTIVES,
     LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_OBJECTIVES_CLICK},
    {"KettrimTurnActions", "KettrimTurnActionsText", LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_TURN_ACTIONS,
     LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_TURN_ACTIONS_CLICK},
    {"KettrimTicketsCompleted", "KettrimTicketsCompletedText",
     LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_TICKETS_COMPLETED,
     LocKeys::FTUE::TEXT_TUTORIAL_KETTRIM_TICKETS_COMPLETED_CLICK},
};

} // namespace

// Fills the shared panel with one page: its content, its wording for touch or click where the page
// has both, and its button labels. Which buttons are visible and what they answer is set
// afterwards by SetButton.
void InGameFTUE::ShowPopup(const std::string& contentName) {
    m_IsShown = true;
    BindingManager& ui = m_Popup->UI();
    ui.ShowSceneObject("Panel", true);
    ui.SetSceneObjectChooserChoice("FTUEContentChooser", contentName);
    // A phone is tapped; everything else is clicked.
    for (const PointerWords& words : kPointerWords)
        if (words.Content == contentName)
            ui.SetTextLocKey(words.Text, PlatformChecker::IsMobile() ? words.Touch : words.Click);
    const auto [button1, button2] = ButtonTerms(contentName);
    ui.SetTextLocField("Button1Label", button1);
    ui.SetTextLocField("Button2Label", button2);
    // With the pause menu open the pad stays inside the menu; SetCurrentSelectionTarget likewise
    // leaves the selection to the menu until it closes.
    m_InputManager->SetNavigationZone(IsPauseMenuOpen() ? m_PauseMenuView->Object() : m_Popup->Object(),
                                      nullptr);
}

// Cuts a bright hole round the routes the popup speaks of and moves the sheet out of its way. With
// no route to point at, the hole is hidden and the sheet is centred.
void InGameFTUE::FrameFocus(bool isAboutLastClaim) {
    BindingManager& ui = m_Popup->UI();
    std::vector<Rect> item;
    if (m_Board) {
        // Selected routes come first. The claimed route is a fallback for popups that ask for it,
        // as the Kettrim routes popup does, because by then the selection may be gone.
        item = m_Board->SelectedRoutesOnScreen();
        if (item.empty() && isAboutLastClaim && m_GameState && m_GameState->ClaimedRoute)
            item = m_Board->RouteOnScreen(*m_GameState->ClaimedRoute);
    }
    const Rect screen = ScreenPlacement::Window();
    const SceneObject sheet = ui.GetObject("Sheet");
    // The page has just changed, so the layout is brought up to date before the sheet's size is
    // read below.
    sheet.LayOutNow();
    if (item.empty()) {
        // The panel is shared, so a hole left by the popup before has to be hidden here.
        ui.ShowSceneObject("FocusHole", false);
        sheet.SetScreenPosition(screen.Centre());
        return;
    }
    const Rect hole = ScreenPlacement::Grown(ScreenPlacement::Bounds(item), kFocusMargin);
    const SceneObject focus = ui.GetObject("FocusHole");
    // The hole is measured in screen pixels but sized in canvas units: 300 pixels at a canvas
    // scale of 2 become 150. Positions are set in screen pixels and are not divided.
    focus.SetSize(hole.Size() / Screen::CanvasScale());
    focus.SetScreenPosition(hole.Centre());
    ui.ShowSceneObject("FocusHole", true);
    sheet.SetScreenPosition(ScreenPlacement::AwayFrom(hole, sheet.ScreenRect().Size(), screen).Centre());
}

void InGameFTUE::HidePopup() {
    // Cleared before ShowNext runs, whose loop does nothing while a popup counts as shown.
    m_IsShown = false;
    m_Popup->UI().ShowSceneObject("Panel", false);
    m_InputManager->SetNavigationZone({}, nullptr);
    // The selection goes back to the HUD before the next popup opens, because that popup remembers
    // the current selection as the place to return to.
    SetHudUIToPreviousTarget();
    ShowNext();
}

bool InGameFTUE::IsPauseMenuOpen() const {
    return m_PauseMenuView && m_PauseMenuView->IsPauseMenuOpen();
}

void InGameFTUE::SetHudUIToPreviousTarget() {
    // Taken and cleared in one step, so a target remembered for one popup is not used again for a
    // later one.
    SceneObject target = std::exchange(m_LastHudUISelectionTarget, {});
    // If nothing was selected when the popup opened, the rightmost held card is the fallback, so a
    // pad player has somewhere to go on from.
    if (const TrainCardView* card = m_HandView ? m_HandView->TryGetRightMostHeldCard() : nullptr;
        !target && card)
        target = card->GetCardButton().Object();
    if (auto* button1 = m_Popup->UI().GetObject("Button1").GetComponent<Selectable>())
        DisableButtonNavigation(*button1, false);
    // An open tickets panel outranks both the remembered target and the card: its top ticket gets
    // the selection.
    if (m_DestinationCardsHandView && m_DestinationCardsHandView->IsPanelOpen())
        if (const DestinationCardView* top = m_DestinationCardsHandView->GetTopDestinationCardView())
            target = top->GetCardToggle().Object();
    if (target)
        m_InputManager->SelectSceneObject(target);
}

// A button answers once; the popup is closed before its answer goes out.
void InGameFTUE::SetButton(std::string_view name, bool isShown, bool value, const Promise<bool>& result) {
    BindingManager& ui = m_Popup->UI();
    ui.ShowSceneObject(name, isShown);
    // Both buttons hold the same promise, so once one has answered, a press on the other is
    // ignored too. A hidden button also gets its callback, in place of the one from the popup
    // before.
    ui.SetButtonCallback(name, [this, value, result] {
        if (result.IsDone())
            return;
        HidePopup();
        result.SetResult(value);
    });
}

// Gives the pad a button to stand on and remembers where it was. Runs after the buttons are set,
// since the choice depends on which of them are visible.
void InGameFTUE::SetCurrentSelectionTarget(bool isButton1Shown, bool isButton2Shown) {
    OpenPopupFlagSet = true;
    // Read before a popup button is selected below; otherwise closing the popup would lead back to
    // its own button.
    m_LastHudUISelectionTarget = Selection::Current();
    BindingManager& ui = m_Popup->UI();
    Selectable* button1 = ui.GetObject("Button1").GetComponent<Selectable>();
    Selectable* button2 = ui.GetObject("Button2").GetComponent<Selectable>();
    // Button1 is preferred, also when neither button is visible. Button2 is taken when it stands
    // alone, as on the familiar rules page.
    Selectable* selected = isButton1Shown || !isButton2Shown ? button1 : button2;
    if (isButton1Shown && isButton2Shown && button1 && button2)
        SetExplicitTwoButtonNavigation(*button1, *button2);
    else if (selected)
        DisableButtonNavigation(*selected, true);
    if (!selected)
        return;
    // Selecting at once would pull the pad out of the pause menu, so the button is handed to the
    // menu to select when it closes.
    if (IsPauseMenuOpen())
        m_PauseMenuView->SetSelectionOnClosed(selected->Object());
    else
        m_InputManager->SelectSceneObject(selected->Object());
}

// For popups whose caller goes on with true when nothing is shown. Eskervale is the exception: its
// mountain route popup comes through here and yields false when refused.
Task<bool> InGameFTUE::TryShowSimplePopup(std::string mapId, std::string contentName, std::string step) {
    // Copied and not moved, because ContinueValue below still compares the same string. Designated
    // initialisers run in order, so a move here would leave it comparing an emptied id.
    return TryShowGenericPopup({.MapId = mapId,
                                .ContentName = std::move(contentName),
                                .Step = std::move(step),
                                .ContinueValue = mapId != "Eskervale"});
}

// Like TryShowSimplePopup, but a refused request gives false on every map, so the caller sees true
// only if a button answered it.
Task<bool> InGameFTUE::TryShowHintPopup(std::string mapId, std::string contentName, std::string step) {
    return TryShowGenericPopup({.MapId = std::move(mapId),
                                .ContentName = std::move(contentName),
                                .Step = std::move(step),
                                .ContinueValue = false});
}

// Button1 cancels with false and Button2 accepts with true, in the order of the labels ButtonTerms
// gives these pages. Changing one without the other would make a button answer the opposite of
// what it says.
Task<bool> InGameFTUE::TryShowStartGameHint(std::string mapId, std::string contentName) {
    const bool isAccepted = co_await TryShowGenericPopup({.MapId = mapId,
                                                          .ContentName = contentName,
                                                          .Step = "m_IsStartGameHintSeen",
                                                          .ContinueValue = false,
                                                          .Button1Value = false,
                                                          .IsButton2Shown = true,
                                                          .Button2Value = true});
    SetTutorialState(isAccepted ? State::InProgress : State::Skipped);
    co_return isAccepted;
}

// Follows an Eskervale popup with the explorer bonus and passes on the first popup's answer; the
// bonus has no say in the result. The bonus is tried even if the first was refused, and its own
// step keeps it from showing twice.
Task<bool> InGameFTUE::ThenExplorerBonus(Task<bool> first) {
    const bool result = co_await first;
    co_await TryShowEskervaleExplorerBonus();
    co_return result;
}

// Asks for the second page once the first has been answered or refused, whatever the answer was,
// and returns the second's result. The second request is taken by value because it has to survive
// the wait. HidePopup opens a waiting popup before it delivers the answer, so another popup can
// come between the two pages.
Task<bool> InGameFTUE::TwoPages(Task<bool> first, Popup second) {
    co_await first;
    co_return co_await TryShowGenericPopup(std::move(second));
}

// The familiar rules page follows only an accepted start hint. By then the state is saved as
// InProgress, so the hint check lets the page through.
Task<bool> InGameFTUE::YarrowinStartGame() {
    if (!co_await TryShowStartGameHint("Yarrowin", "Yarrowin_StartGame"))
        co_return false;
    co_return co_await TryShowYarrowinFamiliarRulesHint();
}

Task<bool> InGameFTUE::TryShowKettrimObjectivePopup() {
    return TryShowSimplePopup("Kettrim", "KettrimObjectives", "m_IsObjectivePopupSeen");
}
Task<bool> InGameFTUE::TryShowKettrimTurnActionsPopup() {
    return TryShowSimplePopup("Kettrim", "KettrimTurnActions", "m_IsTurnActionsPopupSeen");
}
Task<bool> InGameFTUE::TryShowKettrimLocomotivesPopup() {
    return TryShowSimplePopup("Kettrim", "KettrimLocomotives", "m_IsLocomotivesPopupSeen");
}
Task<bool> InGameFTUE::TryShowKettrimRoutesPopup() {
    // The claimed route is framed if no route is selected, so the player sees which one the popup
    // means.
    return TryShowGenericPopup({.MapId = "Kettrim",
                                .ContentName = "KettrimRoutes",
                                .Step = "m_IsRoutesPopupSeen",
                                .IsAboutLastClaim = true});
}
// Both ticket popups share one flag: whichever comes first stops the other.
Task<bool> InGameFTUE::TryShowKettrimTicketsIncompletePopup() {
    return TryShowGenericPopup({.MapId = "Kettrim",
                                .ContentName = "KettrimTicketsIncomplete",
                                .Step = "m_IsTicketsPopupSeen",
                                .IsButton2Shown = true});
}
Task<bool> InGameFTUE::TryShowKettrimTicketsCompletedPopup() {
    return TryShowSimplePopup("Kettrim", "KettrimTicketsCompleted", "m_IsTicketsPopupSeen");
}
// Brennor's record is a tutorial, not a hint, so this appears in the game whose id the record
// holds and not in other games on that map.
Task<bool> InGameFTUE::TryShowBrennorNewFeaturesPopup() {
    return TryShowSimplePopup("Brennor", "BrennorNewFeatures", "m_IsNewFeaturesPopupSeen");
}

Task<bool> InGameFTUE::TryShowYarrowinStartGameHint() {
    return YarrowinStartGame();
}
Task<bool> InGameFTUE::TryShowYarrowinFamiliarRulesHint() {
    // Button2 is the one visible button here, so it alone answers, with true.
    return TryShowGenericPopup({.MapId = "Yarrowin",
                                .ContentName = "Yarrowin_FamiliarRules",
                                .Step = "m_IsFamiliarRulesHintSeen",
                                .IsButton1Shown = false,
                                .IsButton2Shown = true,
                                .Button2Value = true});
}
// Each page has a step of its own. A player who left on the first page later gets the second
// alone: the first request is refused, finishes at once, and the second opens.
Task<bool> InGameFTUE::TryShowYarrowinCardCombineHint() {
    return TwoPages(
        TryShowSimplePopup("Yarrowin", "Yarrowin_CardCombine1", "m_IsCardCombine1HintSeen"),
        {.MapId = "Yarrowin", .ContentName = "Yarrowin_CardCombine2", .Step = "m_IsCardCombine2HintSeen"});
}
Task<bool> InGameFTUE::TryShowYarrowinSpecialRouteHint() {
    return TryShowHintPopup("Yarrowin", "Yarrowin_SpecialRoute", "m_IsSpecialRouteHintSeen");
}
Task<bool> InGameFTUE::TryShowYarrowinLocomotiveHint() {
    return TryShowSimplePopup("Yarrowin", "Yarrowin_Locomotive", "m_IsLocomotiveHintSeen");
}
Task<bool> InGameFTUE::TryShowYarrowinFerriesHint() {
    return TryShowHintPopup("Yarrowin", "Yarrowin_Ferries", "m_IsFerriesHintSeen");
}
Task<bool> InGameFTUE::TryShowYarrowinGlobetrotterHint() {
    return TryShowSimplePopup("Yarrowin", "Yarrowin_Globetrotter", "m_IsGlobetrotterHintSeen");
}
Task<bool> InGameFTUE::TryShowYarrowinTunnelsHint() {
    return TryShowHintPopup("Yarrowin", "Yarrowin_Tunnels", "m_IsTunnelsHintSeen");
}

// The expansions' maps tell what is new in one popup, and change no state.
Task<bool> InGameFTUE::TryShowOstrivelStartGameHint() {
    const std::optional<GameTutorial> tutorial = m_FtueStorage->GetTutorialForMap("Kettrim_Ostrivel");
    if (tutorial && tutorial->Steps.at("m_IsStartGameHintSeen"))
        return CompletedTask(false);
    return TryShowGenericPopup({.MapId = "Kettrim_Ostrivel",
                                .ContentName = "Ostrivel_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}
// Closing the popup and not showing it both give false, so the caller cannot tell them apart from
// the answer. The popups of the other expansion maps work the same way.
Task<bool> InGameFTUE::TryShowKettrimTormunsStartGameHint() {
    return TryShowGenericPopup({.MapId = "Kettrim_Tormuns",
                                .ContentName = "Tormuns_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}
Task<bool> InGameFTUE::TryShowKettrimUlbrandStartGameHint() {
    return TryShowGenericPopup({.MapId = "Kettrim_Ulbrand",
                                .ContentName = "Ulbrand_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}
Task<bool> InGameFTUE::TryShowBrennorPelgarinStartGameHint() {
    return TryShowGenericPopup({.MapId = "Brennor_Pelgarin",
                                .ContentName = "BrennorPelgarin_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}
Task<bool> InGameFTUE::TryShowBrennorTormunsStartGameHint() {
    return TryShowGenericPopup({.MapId = "Brennor_Tormuns",
                                .ContentName = "BrennorTormuns_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}
Task<bool> InGameFTUE::TryShowBrennorUlbrandStartGameHint() {
    return TryShowGenericPopup({.MapId = "Brennor_Ulbrand",
                                .ContentName = "BrennorUlbrand_StartGame",
                                .Step = "m_IsStartGameHintSeen",
                                .ContinueValue = false,
                                .Button1Value = false});
}

// Unlike the expansions' popups, this one asks a question and changes the map's state: the later
// Dunmarrow hints appear only if it was not declined.
Task<bool> InGameFTUE::TryShowDunmarrowStartGameHint() {
    return TryShowStartGameHint("Dunmarrow", "Dunmarrow_StartGame");
}
Task<bool> InGameFTUE::TryShowDunmarrowFerriesHint() {
    return TryShowHintPopup("Dunmarrow", "Dunmarrow_Ferries", "m_IsFerriesHintSeen");
}
Task<bool> InGameFTUE::TryShowDunmarrowCompleteTicketsHint() {
    return TryShowSimplePopup("Dunmarrow", "Dunmarrow_CompleteTickets", "m_IsCompleteTicketsHintSeen");
}
Task<bool> InGameFTUE::TryShowDunmarrowPickTicketsHint() {
    return TryShowSimplePopup("Dunmarrow", "Dunmarrow_PickTickets", "m_IsPickTicketsHintSeen");
}

Task<bool> InGameFTUE::TryShowEskervaleStartGameHint() {
    return TryShowStartGameHint("Eskervale", "Eskervale_StartGame");
}
Task<bool> InGameFTUE::TryShowEskervaleFerriesHint() {
    // The ferries popup is requested before ThenExplorerBonus starts to wait, as it is an argument
    // of the call.
    return ThenExplorerBonus(TryShowHintPopup("Eskervale", "Eskervale_Ferries", "m_IsFerriesHintSeen"));
}
Task<bool> InGameFTUE::TryShowMountainRouteHint() {
    return ThenExplorerBonus(
        TryShowSimplePopup("Eskervale", "Eskervale_MountainRoute", "m_IsMountainRoutesHintSeen"));
}
// Reached after the ferries popup, after the mountain route popup and on a claimed route. All
// three share one step, so the first to open it uses it up.
Task<bool> InGameFTUE::TryShowEskervaleExplorerBonus() {
    return TryShowHintPopup("Eskervale", "Eskervale_ExplorerBonus", "m_IsExplorerBonusHintSeen");
}

Task<bool> InGameFTUE::TryShowRookhallowStartGameHint() {
    // The map id finds the record and the step, while the page goes by its own name, which starts
    // differently on this map. ButtonTerms sees just the page name, and its ending is enough for
    // the cancel and accept labels.
    return TryShowStartGameHint("Rookhallow", "RQX_StartGame");
}
Task<bool> InGameFTUE::TryShowRookhallowFerriesHint() {
    return TryShowHintPopup("Rookhallow", "RQX_Ferries", "m_IsFerriesHintSeen");
}
Task<bool> InGameFTUE::TryShowRookhallowSouvenirsHint() {
    return TryShowHintPopup("Rookhallow", "RQX_Souvenirs", "m_IsSouvenirsHintSeen");
}
Task<bool> InGameFTUE::TryShowRookhallowClaimSouvenirsHint() {
    return TryShowHintPopup("Rookhallow", "RQX_ClaimSouvenirs", "m_IsClaimSouvenirsHintSeen");
}
Task<bool> InGameFTUE::TryShowRookhallowLastSouvenirsHint() {
    return TryShowHintPopup("Rookhallow", "RQX_LastSouvenirs", "m_IsLastSouvenirsHintSeen");
}

Task<bool> InGameFTUE::TryShowGrisvaldStartGameHint() {
    return TryShowStartGameHint("Grisvald", "Grisvald_StartGame");
}
Task<bool> InGameFTUE::TryShowGrisvaldLocomotiveHint() {
    return TryShowHintPopup("Grisvald", "Grisvald_Locomotive", "m_IsLocomotiveHintSeen");
}
// Only the second page marks the hint seen, so a game left on the first shows both again.
Task<bool> InGameFTUE::TryShowGrisvaldCountryTicketsHint() {
    // Both pages test the same step. If the first page set it, the request for the second would be
    // refused, so SetsStep is off here and left to the second page.
    return TwoPages(TryShowGenericPopup({.MapId = "Grisvald",
                                         .ContentName = "Grisvald_CountryTickets1",
                                         .Step = "m_IsCountryTicketsHintSeen",
                                         .ContinueValue = false,
                                         .SetsStep = false}),
                    {.MapId = "Grisvald",
                     .ContentName = "Grisvald_CountryTickets2",
                     .Step = "m_IsCountryTicketsHintSeen",
                     .ContinueValue = false});
}
Task<bool> InGameFTUE::TryShowGrisvaldTunnelsHint() {
    return TryShowHintPopup("Grisvald", "Grisvald_Tunnels", "m_IsTunnelsHintSeen");
}

// Picks the opening popup by the current map's id and runs that one alone. Kettrim has no entry
// and gets false at once, as its first popup comes when the tickets are dealt.
Task<bool> InGameFTUE::TryShowNewFeaturesPopup() {
    const std::map<std::string, Task<bool> (InGameFTUE::*)(), std::less<>> requests = {
        {"Kettrim_Ostrivel", &InGameFTUE::TryShowOstrivelStartGameHint},
        {"Kettrim_Tormuns", &InGameFTUE::TryShowKettrimTormunsStartGameHint},
        {"Kettrim_Ulbrand", &InGameFTUE::TryShowKettrimUlbrandStartGameHint},
        {"Brennor", &InGameFTUE::TryShowBrennorNewFeaturesPopup},
        {"Brennor_Pelgarin", &InGameFTUE::TryShowBrennorPelgarinStartGameHint},
        {"Brennor_Tormuns", &InGameFTUE::TryShowBrennorTormunsStartGameHint},
        {"Brennor_Ulbrand", &InGameFTUE::TryShowBrennorUlbrandStartGameHint},
        {"Yarrowin", &InGameFTUE::TryShowYarrowinStartGameHint},
        {"Dunmarrow", &InGameFTUE::TryShowDunmarrowStartGameHint},
        {"Eskervale", &InGameFTUE::TryShowEskervaleStartGameHint},
        {"Rookhallow", &InGameFTUE::TryShowRookhallowStartGameHint},
        {"Grisvald", &InGameFTUE::TryShowGrisvaldStartGameHint}};
    const auto request = requests.find(CurrentMapId());
    return request == requests.end() ? CompletedTask(false) : (this->*request->second)();
}

// What a refused popup yields differs by map: true for Kettrim, Yarrowin and Dunmarrow, which use
// TryShowSimplePopup, but false for Grisvald and for maps not named here.
Task<bool> InGameFTUE::TryShowOnInitialTicketsDealtPopup() {
    const std::string mapId = CurrentMapId();
    if (mapId == "Kettrim")
        return TryShowKettrimObjectivePopup();
    if (mapId == "Yarrowin")
        return TryShowYarrowinGlobetrotterHint();
    if (mapId == "Dunmarrow")
        return TryShowDunmarrowPickTicketsHint();
    if (mapId == "Grisvald")
        return TryShowGrisvaldCountryTicketsHint();
    return CompletedTask(false);
}

// A refused hint gives false on all three maps. On Eskervale the task ends only after the explorer
// bonus has had its turn as well.
Task<bool> InGameFTUE::TryShowFerriesHint() {
    const std::string mapId = CurrentMapId();
    if (mapId == "Dunmarrow")
        return TryShowDunmarrowFerriesHint();
    if (mapId == "Eskervale")
        return TryShowEskervaleFerriesHint();
    if (mapId == "Rookhallow")
        return TryShowRookhallowFerriesHint();
    return CompletedTask(false);
}

Task<bool> InGameFTUE::TryShowTunnelsHint() {
    const std::string mapId = CurrentMapId();
    if (mapId == "Yarrowin")
        return TryShowYarrowinTunnelsHint();
    if (mapId == "Grisvald")
        return TryShowGrisvaldTunnelsHint();
    return CompletedTask(false);
}

// A refused popup yields true on Kettrim and Yarrowin and false on Grisvald, so the result alone
// does not tell whether something was shown.
Task<bool> InGameFTUE::TryShowLocomotiveHint() {
    const std::string mapId = CurrentMapId();
    if (mapId == "Kettrim")
        return TryShowKettrimLocomotivesPopup();
    if (mapId == "Yarrowin")
        return TryShowYarrowinLocomotiveHint();
    if (mapId == "Grisvald")
        return TryShowGrisvaldLocomotiveHint();
    return CompletedTask(false);
}

// Can be called on every claim: once the bonus step is set, the request is refused and finishes at
// once.
Task<bool> InGameFTUE::TryShowRouteClaimedPopup() {
    return CurrentMapId() == "Eskervale" ? TryShowEskervaleExplorerBonus() : CompletedTask(false);
}

} // namespace Corvanta
