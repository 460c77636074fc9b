#include "support/game/ScriptedPlayer.h"

#include "board/BoardView.h"
#include "board/RouteView.h"
#include "board/claims/SelectedRouteView.h"
#include "board/extras/SouvenirTrayView.h"
#include "core/data/Lists.h"
#include "core/data/Sorting.h"
#include "engine/automation/Targets.h"
#include "engine/automation/VirtualInput.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Toggle.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/combine/CardCombineHand.h"
#include "hud/cards/combine/CardCombineView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/queries/CityUtilities.h"
#include "rules/queries/RouteStateUtilities.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "ui/bindings/BindingManager.h"

#include <set>

namespace Corvanta {
namespace {

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
    for (SceneObject at = object; at; at = at.Parent())
        if (at == ancestor)
            return true;
    return false;
}

/// A slide is this many moves of the finger, as a drag of the mouse is.
constexpr int kSlideSteps = 8;
/// Enough presses of the arrows to cross the table and look round a corner or two.
constexpr int kMostArrowPresses = 40;
constexpr int kFinger = 1;

} // namespace

bool ScriptedPlayer::Act() {
    if (m_Test.SceneNames().back() != "GameScene")
        return false;
    if (auto& handOver = Get<PassAndPlayView>(); handOver.IsShown()) {
        if (Press(handOver.GetConfirmButtonObject())) {
            ++m_Tally.HandOvers;
            return true;
        }
        return false;
    }
    switch (Get<GameViewManager>().CurrentViewState()) {
    case GameViewStateType::ChooseInitialCards:
    case GameViewStateType::ChooseDestinationTickets: return ChooseTickets();
    case GameViewStateType::MakeMove: return MakeMove();
    case GameViewStateType::ClaimTunnelRoute: return AnswerTunnel();
    case GameViewStateType::PlacingSouvenirs: return PlaceSouvenir();
    default: return false;
    }
}

bool ScriptedPlayer::IsMine(PlayerIdType seat) {
    return Get<LocalPlayerManager>().IsLocalPlayer(seat);
}

// A view's target is often a child of its object: a card's hit area, a button's face.
bool ScriptedPlayer::IsPressable(const SceneObject& object) const {
    return std::ranges::any_of(FindTargets(),
                               [&](const Target& target) { return IsWithin(target.Object, object); });
}

std::optional<Vector2> ScriptedPlayer::OpenPoint(const SceneObject& object) const {
    for (const Target& target : FindTargets())
        if (IsWithin(target.Object, object))
            return target.Bounds.Centre();
    return std::nullopt;
}

bool ScriptedPlayer::Press(const SceneObject& object) {
    // A card in the hand is pressed by the button on it.
    for (const Target& target : FindTargets())
        if (IsWithin(target.Object, object) && target.IsEnabled)
            return PressTarget(target);
    return false;
}

bool ScriptedPlayer::PressTarget(const Target& target) {
    if (m_Hands != Hands::Gamepad) {
        Tap(target.Bounds.Centre());
        return true;
    }
    if (!WalkSelectionTo(target.Object))
        return false;
    Pad(GamepadButton::South);
    return true;
}

bool ScriptedPlayer::WalkSelectionTo(const SceneObject& object) {
    using enum GamepadButton;
    const std::pair<GamepadButton, Vector2> arrows[] = {
        {DpadUp, {0, 1}}, {DpadDown, {0, -1}}, {DpadLeft, {-1, 0}}, {DpadRight, {1, 0}}};
    std::set<std::pair<std::string, GamepadButton>> tried;
    for (int press = 0; press < kMostArrowPresses; ++press) {
        const SceneObject at = Selection::Current();
        if (at && IsWithin(at, object))
            return true;
        const std::vector<Target> targets = FindTargets();
        const auto* goal =
            FindIf(targets, [&](const Target& target) { return IsWithin(target.Object, object); });
        const auto* here = FindIf(targets, [&](const Target& target) { return target.Object == at; });
        if (!goal)
            return false;
        // Nothing is selected until an arrow shows the selection.
        if (!here) {
            Pad(DpadDown);
            continue;
        }
        const Vector2 way = goal->Bounds.Centre() - here->Bounds.Centre();
        std::vector<std::pair<GamepadButton, Vector2>> order(std::begin(arrows), std::end(arrows));
        StableSort(order, [&](const auto& arrow) { return glm::dot(arrow.second, way); }, std::greater{});
        const auto* next =
            FindIf(order, [&](const auto& arrow) { return !tried.contains({here->Id, arrow.first}); });
        if (!next)
            return false;
        tried.insert({here->Id, next->first});
        Pad(next->first);
    }
    return false;
}

void ScriptedPlayer::Pad(GamepadButton button) {
    m_User.Pad(button);
    m_Test.Step(2);
}

void ScriptedPlayer::Tap(Vector2 point) {
    if (m_Hands == Hands::Mouse)
        return m_User.Click(point);
    for (const auto stroke : {VirtualInput::Stroke::Down, VirtualInput::Stroke::Up}) {
        VirtualInput::Finger(stroke, point, kFinger);
        VirtualInput::Deliver();
    }
}

void ScriptedPlayer::Slide(Vector2 from, Vector2 to) {
    if (m_Hands == Hands::Mouse)
        return m_User.Drag(from, to);
    VirtualInput::Finger(VirtualInput::Stroke::Down, from, kFinger);
    VirtualInput::Deliver();
    for (int i = 1; i <= kSlideSteps; ++i) {
        VirtualInput::Finger(VirtualInput::Stroke::Move, Lerp(from, to, float(i) / kSlideSteps), kFinger);
        VirtualInput::Deliver();
    }
    // Whatever follows the finger gets a frame to arrive.
    m_Test.Step();
    VirtualInput::Finger(VirtualInput::Stroke::Up, to, kFinger);
    VirtualInput::Deliver();
}

bool ScriptedPlayer::PressIn(const Component& view, std::string_view bindingId) {
    return Press(view.Object().GetComponent<BindingManager>()->GetObject(bindingId));
}

/// Keeps the first tickets offered until the choice may be confirmed.
bool ScriptedPlayer::ChooseTickets() {
    const std::vector<Target> targets = FindTargets();
    for (const Target& target : targets)
        if (target.Id == "ConfirmButton" && target.IsEnabled)
            return PressTarget(target);
    for (const Target& target : targets)
        if (const Toggle* toggle = target.Object.GetComponent<Toggle>();
            target.Id.ends_with("/DestinationCardToggle") && toggle && !toggle->IsOn())
            return PressTarget(target);
    return false;
}

bool ScriptedPlayer::MakeMove() {
    GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    auto& deck = Get<TrainDeckUI>();
    if (!IsMine(me))
        return false;
    // A claim that could not be finished is closed, combining first.
    if (Get<SelectedRouteView>().IsShown() &&
        (PressIn(Get<CardCombineView>(), "CancelButton") || PressIn(Get<SelectedRouteView>(), "CloseButton")))
        return true;
    // The blocker is a cheap sign that the controls are away; looking for targets is not cheap. An empty
    // deck cannot be pressed at all, and then the tickets are what tells, if any are left.
    const bool hasCards = state.TrainCardDeck.GetNumCardsInDeck() > 0;
    const bool isAway = deck.Bindings().GetObject("ClickBlocker").IsActiveInHierarchy() ||
                        (hasCards && !IsPressable(deck.Bindings().GetObject("DrawButton"))) ||
                        (!hasCards && !state.DestinationCardDeck.IsEmpty() &&
                         !IsPressable(Get<DestinationCardsDeckView>().GetButton().Object()));
    if (isAway)
        return TakeSouvenir();

    // A second card must come from the piles or the deck.
    if (state.NumCardsDrawnThisTurn == 0) {
        if (Count(state.Player(me).DestinationCardIds) < 3 && m_Chance.Range(0, 6) == 0 &&
            Press(Get<DestinationCardsDeckView>().GetButton().Object())) {
            ++m_Tally.TicketDraws;
            return true;
        }
        if (m_Hands == Hands::Gamepad ? TryClaimByGamepad() : TryClaim() || TryBuildStation())
            return true;
    }
    auto& piles = Get<TrainCardPilesView>();
    // A card that the table lowers may not be taken now: a press on it only says why.
    const auto takeable = [&](int pile) {
        const TrainCardView* card = piles.GetTrainCardViewForPile(pile);
        return card && !card->IsLowered() ? card : nullptr;
    };
    for (int pile = 1; pile <= 5 && m_Chance.Range(0, 2) == 0; ++pile)
        if (const TrainCardView* card = takeable(pile);
            card && card->CardColour() != TrainColourType::Rainbow && Press(card->Object())) {
            ++m_Tally.PileDraws;
            return true;
        }
    if (state.TrainCardDeck.GetNumCardsInDeck() > 0 && PressIn(deck, "DrawButton")) {
        ++m_Tally.DeckDraws;
        return true;
    }
    // With no card left to draw, new tickets are the move that remains.
    if (state.NumCardsDrawnThisTurn == 0 && Press(Get<DestinationCardsDeckView>().GetButton().Object())) {
        ++m_Tally.TicketDraws;
        return true;
    }
    // A locomotive face up is the last draw there is: the deck's one card is not drawn while the row holds
    // nothing but locomotives, and without this the turn would wait for ever.
    if (state.NumCardsDrawnThisTurn == 0)
        for (int pile = 1; pile <= 5; ++pile)
            if (const TrainCardView* card = takeable(pile); card && Press(card->Object())) {
                ++m_Tally.PileDraws;
                return true;
            }
    return false;
}

/// The longest track that the hand pays for, by tap or now and then by dragging a card onto it.
bool ScriptedPlayer::TryClaim() {
    GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    // One try for each position: a claim that cannot be finished is not tried again and again.
    const int64_t events = int64_t(state.GameCommandsHistory().size());
    if (std::exchange(m_EventsAtLastClaimTry, events) == events)
        return false;

    std::optional<std::pair<TrainColourType, Route>> best;
    for (const TrainColourType colour :
         std::set(state.Player(me).TrainCards.begin(), state.Player(me).TrainCards.end()))
        for (const Route& route :
             RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(state, me, colour))
            if (!best ||
                state.RouteRow(route.RouteId).TrackLength > state.RouteRow(best->second.RouteId).TrackLength)
                best = {colour, route};
    if (!best)
        return false;
    const auto [colour, route] = *best;
    auto& hand = Get<HandView>();
    const SceneObject stack = hand.GetCardView(colour).Object();
    const std::optional<Vector2> track = OpenPoint(Get<BoardView>().GetRouteView(route)->Object());
    if (!track)
        return false;

    if (m_DropOffset && m_Chance.Range(0, 3) == 0) {
        Slide(stack.ScreenPosition(), *track - *m_DropOffset);
        ++m_Tally.DragClaims;
        return true;
    }
    if (!m_DropOffset) {
        // A card dropped on open sea goes back to the hand; where it was dropped tells the reticule's offset.
        std::optional<Vector2> drop;
        hand.OnCardDragEnd.Add(&m_Listener, [&](auto, Vector2 point) { drop = point; });
        const Vector2 sea{8, 540};
        Slide(stack.ScreenPosition(), sea);
        hand.OnCardDragEnd.RemoveAll(&m_Listener);
        if (drop)
            m_DropOffset = *drop - sea;
        return true;
    }

    if (!Press(stack))
        return false;
    m_Test.Step(10);
    Tap(*track);
    auto& panel = Get<SelectedRouteView>();
    if (!m_Test.StepUntil([&] { return panel.IsShown() && panel.AreButtonsShown() && panel.CanInput(); }, 5))
        return false;
    // Cards of other colours are combined into the one that is short, a slot at a time, until it is paid for.
    const auto bindingsOf = [](const Component& view) -> BindingManager& {
        return *view.Object().GetComponent<BindingManager>();
    };
    for (int combine = 0; combine < 4 && !IsPressable(bindingsOf(panel).GetObject("ConfirmButton"));
         ++combine) {
        if (!PressIn(panel, "AddCardsButton"))
            break;
        m_Test.Step(20);
        if (!Combine())
            break;
        ++m_Tally.Combines;
    }
    if (PressIn(panel, "ConfirmButton")) {
        ++m_Tally.TapClaims;
        return true;
    }
    return PressIn(panel, "CloseButton");
}

/// The gamepad takes the fullest stack that has a route, and is offered that colour's first claimable route,
/// which South confirms. A route that the stack cannot pay for alone is given up with East.
bool ScriptedPlayer::TryClaimByGamepad() {
    GameState& state = Get<GameState>();
    const PlayerIdType me = state.CurrentPlayer();
    const int64_t events = int64_t(state.GameCommandsHistory().size());
    if (std::exchange(m_EventsAtLastClaimTry, events) == events)
        return false;
    const CardList& hand = state.Player(me).TrainCards;
    std::optional<TrainColourType> fullest;
    for (const TrainColourType colour : std::set(hand.begin(), hand.end()))
        if (!RouteStateUtilities::GetAllClaimableRoutesForPlayerAndCard(state, me, colour).empty() &&
            (!fullest || std::ranges::count(hand, colour) > std::ranges::count(hand, *fullest)))
            fullest = colour;
    if (!fullest || !Press(Get<HandView>().GetCardView(*fullest).Object()))
        return false;
    auto& panel = Get<SelectedRouteView>();
    if (!m_Test.StepUntil([&] { return panel.IsShown() && panel.AreButtonsShown() && panel.CanInput(); }, 5))
        return true;
    Pad(GamepadButton::South);
    m_Test.Step(10);
    if (!panel.IsShown() || Get<GameViewManager>().CurrentViewState() != GameViewStateType::MakeMove) {
        ++m_Tally.TapClaims;
        return true;
    }
    Pad(GamepadButton::East);
    return true;
}

/// Fills the combine panel from the left of its hand and combines; cancels it when it cannot be filled.
bool ScriptedPlayer::Combine() {
    for (int i = 0; i < 8; ++i) {
        const std::vector<Target> targets = FindTargets();
        const auto* combine = FindIf(targets, [](const Target& target) {
            return target.Id == "ConfirmButton" && target.IsEnabled && target.Kind == "button";
        });
        const auto* card = FindIf(targets, [](const Target& target) {
            return target.Id.starts_with("Combine") && target.Id.ends_with("/CardButton") && target.IsEnabled;
        });
        if (!FindIf(targets, [](const Target& target) { return target.Id.starts_with("Combine"); }))
            return true;
        if (combine || card) {
            Tap((combine ? combine : card)->Bounds.Centre());
            m_Test.Step(20);
            continue;
        }
        break;
    }
    if (const auto cancel = m_User.FindTarget("CancelButton"))
        Tap(cancel->Bounds.Centre());
    m_Test.Step(20);
    return false;
}

/// Now and then a station, on the first city that can have one.
bool ScriptedPlayer::TryBuildStation() {
    GameState& state = Get<GameState>();
    if (m_Chance.Range(0, 8) != 0)
        return false;
    const std::vector<std::string> cities =
        CityUtilities::GetAllClaimableStations(state, state.CurrentPlayer());
    const std::optional<Vector2> city =
        cities.empty() ? std::nullopt : OpenPoint(Get<BoardView>().GetCityData(cities.front()).Object());
    if (!city)
        return false;
    Tap(*city);
    m_Test.Step(30);
    auto& panel = Get<SelectedRouteView>();
    if (!PressIn(panel, "ConfirmButton"))
        return false;
    m_Test.Step(30);
    for (const Target& target : FindTargets())
        if (target.Id.ends_with("ConfirmButton") && target.IsEnabled && target.Text != "") {
            Tap(target.Bounds.Centre());
            ++m_Tally.Stations;
            return true;
        }
    return false;
}

/// Pays when the hand can, except now and then.
bool ScriptedPlayer::AnswerTunnel() {
    auto& panel = Get<SelectedRouteView>();
    const bool wantsToPay = m_Chance.Range(0, 4) != 0;
    // The gamepad answers by its prompts: South pays with the first choice, East declines.
    if (m_Hands == Hands::Gamepad) {
        if (!panel.AreButtonsShown() || !panel.CanInput())
            return false;
        Pad(wantsToPay ? GamepadButton::South : GamepadButton::East);
        ++(wantsToPay ? m_Tally.TunnelsPaid : m_Tally.TunnelsDeclined);
        return true;
    }
    if (wantsToPay)
        for (const char* answer : {"TunnelTax1Button", "TunnelTax2Button", "ConfirmButton"})
            if (PressIn(panel, answer)) {
                ++m_Tally.TunnelsPaid;
                return true;
            }
    if (PressIn(panel, "CloseButton")) {
        ++m_Tally.TunnelsDeclined;
        return true;
    }
    return false;
}

/// When a claim ends between two piles, the one that is offered first.
bool ScriptedPlayer::TakeSouvenir() {
    if (!Get<GameState>().IsRuleEnabled(ExtraGameRuleType::Souvenirs))
        return false;
    for (const Target& target : FindTargets())
        if (target.Id.ends_with("/SouvenirButton") && target.IsEnabled) {
            m_User.Click(target.Bounds.Centre());
            ++m_Tally.Souvenirs;
            return true;
        }
    return false;
}

/// The first souvenir of the tray, tapped onto the first city without a pile, and the tick.
bool ScriptedPlayer::PlaceSouvenir() {
    GameState& state = Get<GameState>();
    auto& panel = Get<SelectedRouteView>();
    if (panel.AreButtonsShown() && PressIn(panel, "ConfirmButton")) {
        ++m_Tally.Souvenirs;
        return true;
    }
    const std::vector<Target> targets = FindTargets();
    const auto souvenir = std::ranges::find_if(targets, [&](const Target& target) {
        return target.Id.starts_with("Souvenir") && IsWithin(target.Object, Get<SouvenirTrayView>().Object());
    });
    if (souvenir == targets.end())
        return false;
    Tap(souvenir->Bounds.Centre());
    for (const Target& target : FindTargets()) {
        std::string cityId;
        if (target.Kind == "city" && Get<BoardView>().GetCityUnderCursor(target.Bounds.Centre(), cityId) &&
            !state.SouvenirPiles.contains(cityId)) {
            Tap(target.Bounds.Centre());
            // The panel comes with the souvenir, which takes its time to fly there.
            return m_Test.StepUntil([&] { return panel.AreButtonsShown(); }, 5);
        }
    }
    return false;
}

} // namespace Corvanta
