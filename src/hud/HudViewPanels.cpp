/*
 * Finds the panel that belongs to a seat, shows, hides and slides the panels, marks whose turn it
 * is, and tells other views where things on the panels stand. GetOpponentPlayerPanel is the
 * central lookup: a seat may have no opponent panel, and most methods then do nothing or give an
 * empty value. RefreshPanels brings all opponent panels in line with the game state in one go.
 * With a gamepad the local player has a panel in the list too, so some loops then leave no seat
 * out.
 */
#include "app/audio/SFXController.h"
#include "app/settings/SettingsManager.h"
#include "core/async/Wait.h"
#include "engine/motion/Tweens.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/players/PlatformLine.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

namespace {

/// The positions of an object's children.
std::vector<Vector2> PointsOf(SceneObject spline) {
    // The points come in the order of the children, so reordering these in the scene changes the
    // path.
    return Transform(spline.Children(), &SceneObject::WorldPosition);
}

PanelCardSlot AsSlot(const PlayerPanelCardMoveView& slot) {
    return {slot.Object(), slot.Scale()};
}

} // namespace

// Null for a seat without a panel and also for a panel whose object lacks this component, such as
// one that is not in the opponents' style. Other methods use it as the test for having an opponent
// panel.
OpponentPlayerPanelView* HudView::GetOpponentPlayerPanel(PlayerIdType seat) const {
    return PanelOf(seat) ? PanelOf(seat)->Object().GetComponent<OpponentPlayerPanelView>() : nullptr;
}

BindingManager& HudView::GetBindingManager(PlayerIdType seat, bool isLocalPlayer) const {
    return isLocalPlayer ? UI()
                         : UI().GetCollectionBinding("PlayerPanelsCollection").GetChild(ToString(seat));
}

// Any seat but the local one must have an opponent panel here, since a reference cannot stand for
// none. Callers that are not sure use GetOpponentPlayerPanel.
PlayerPanelView& HudView::PanelViewOf(PlayerIdType seat) const {
    if (m_Services->LocalPlayer.IsLocalPlayer(seat))
        return LocalPanelView();
    return *Weak(GetOpponentPlayerPanel(seat));
}

void HudView::SetupCrossPlayUI(PlayerIdType seat) {
    if (PanelOf(seat))
        m_Services->Platforms.SetupCrossPlayUI(seat, m_PlayerPanels.GetData(seat));
}

Seats HudView::GetPlayersWithOpponentPanel() const {
    return Filter(m_Services->State.PlayerTurnOrder,
                  [&](PlayerIdType seat) { return GetOpponentPlayerPanel(seat) != nullptr; });
}

Seats HudView::OpponentsOf(PlayerIdType localPlayer) const {
    return Filter(m_Services->State.PlayerTurnOrder, [&](PlayerIdType seat) { return seat != localPlayer; });
}

// Raised means a local height of 0, lowered one of -26. With a gamepad the tickets button stays
// lowered and the glow stays off even in the local player's turn, which keeps hidden what
// LayOutForInput has hidden.
void HudView::SetCurrentTurnElements(bool isLocalPlayerTurn) {
    constexpr float kDuration = 0.5f;
    const auto moveTo = [&](BindingManager::Id id, bool isRaised) {
        return Tweens::MoveLocal(UI().GetObject(id), {0, isRaised ? 0 : -26}, kDuration)
            .SetEase(Ease::OutBounce);
    };
    // Ends the previous move first; otherwise two sequences would pull the same objects to
    // different heights when turns change quickly.
    m_CurrentTurnLook.Kill();
    m_CurrentTurnLook =
        Sequence(this)
            .Append(moveTo("CharacterPortraitPositioner", isLocalPlayerTurn))
            .Join(moveTo("ShowDestinationCardsButton", isLocalPlayerTurn && !UsesController()));
    for (const auto* id : {"AnimatedRays", "OuterGlow"})
        UI().ShowSceneObject(id, isLocalPlayerTurn && !UsesController());
}

void HudView::ShowPanel(PlayerIdType seat, bool isShow) {
    if (OpponentPlayerPanelView* panel = GetOpponentPlayerPanel(seat))
        panel->TogglePanel(isShow, m_Services->Settings.IsShowPlayerInfo());
}

void HudView::ShowCurrentOpponentPanel(PlayerIdType seat) {
    ShowPanel(seat, true);
    SetOpponentStats(seat);
}

void HudView::ClearCurrentOpponentPanel(PlayerIdType localPlayerId) {
    for (const PlayerIdType seat : OpponentsOf(localPlayerId))
        ShowPanel(seat, false);
}

void HudView::ShowAllOpponentStats(bool isShow, PlayerIdType localPlayerId) {
    // With a gamepad Uninitialised is passed as the seat to leave out. It stands for no player in
    // the turn order, so the local player's panel in the list is switched along with the others.
    for (const PlayerIdType seat :
         OpponentsOf(UsesController() ? PlayerIdType::Uninitialised : localPlayerId))
        ShowPanel(seat, isShow);
}

// Switches the object itself, without TogglePanel and without the player-info setting that
// ShowPanel passes on.
void HudView::ShowPanelInstant(PlayerIdType seat, bool isShow) {
    if (OpponentPlayerPanelView* panel = GetOpponentPlayerPanel(seat))
        panel->Object().SetActive(isShow);
}

void HudView::ShowCurrentOpponentPanelInstant(PlayerIdType localPlayerId, bool isShow) {
    for (const PlayerIdType seat :
         OpponentsOf(UsesController() ? PlayerIdType::Uninitialised : localPlayerId))
        ShowPanelInstant(seat, isShow);
}

void HudView::RefreshPanels() {
    // Nothing is refreshed while the HUD's panel is hidden. An empty turn order also ends it here,
    // before the current player is asked for.
    if (!UI().GetObject("Panel").IsActive() || m_Services->State.PlayerTurnOrder.empty())
        return;
    const PlayerIdType current = m_Services->State.CurrentPlayer();
    for (const PlayerIdType seat : GetPlayersWithOpponentPanel()) {
        ShowPanel(seat, seat == current);
        SetOpponentStats(seat);
    }
    // Asks whether the current seat is shown in the corner, not whether it has a certain id, as
    // the corner can change hands in pass-and-play.
    SetCurrentTurnElements(PanelOf(current) == &UI());
}

void HudView::SetCharacterPose(PlayerIdType seat, AvatarPoseType pose) {
    if (const auto& avatar = m_PlayerAvatars.GetData(seat))
        avatar->SetPlayerPose(pose);
}

// Plays the sequence only if the panel is not yet in the wanted state and the change is not
// instant. Otherwise it records the state and gives a finished task, so callers can await the
// result in every case.
Task<> HudView::Slide(PlayerPanelView& panel, SlideType type, bool isInstant) {
    if (!isInstant && panel.GetSlideStatus() != type)
        return panel.GetSlideSequence(type).Done();
    panel.SetSlideStatus(type);
    return CompletedTask();
}

// The slides are started together, and the task is done when the slowest of them is.
Task<> HudView::SlideOpponentPanels(SlideType type, bool isInstant) {
    return WhenAll(Transform(GetPlayersWithOpponentPanel(), [&](PlayerIdType seat) {
        return Slide(*GetOpponentPlayerPanel(seat), type, isInstant);
    }));
}

Task<> HudView::SlideNewOpponentPanelIn(PlayerIdType seat, bool isInstant) {
    // The seat is added first, because refreshing, linking the navigation and sliding all look up
    // its panel.
    AddPlayer(seat, false, false, true);
    RefreshPanels();
    RefreshInputNavigation(false);
    return Slide(*Weak(GetOpponentPlayerPanel(seat)), SlideType::In, isInstant);
}

std::vector<Vector2> HudView::GetPlayerSpline(PlayerIdType seat, bool isLocalPlayer) const {
    return PointsOf(GetBindingManager(seat, isLocalPlayer).GetObject("TrainSpline"));
}

// Reads the panel in the list for every seat, the local one included, and never the corner.
std::vector<Vector2> HudView::GetPlayerCardSpline(PlayerIdType seat) const {
    return PointsOf(GetBindingManager(seat, false).GetObject("CardSpline"));
}

Vector2 HudView::GetPlayerSouvenirCountPos(PlayerIdType seat) const {
    return GetBindingManager(seat, m_Services->LocalPlayer.IsLocalPlayer(seat))
        .GetObject("SouvenirCount")
        .WorldPosition();
}

Task<> HudView::AnimateTrainDiscardForPlayer(PlayerIdType seat, int count) {
    PlayerPanelView& panel = PanelViewOf(seat);
    // Set before the animation is started, so that the sound is in place when the panel calls for
    // it.
    panel.PlayDiscardSfXAction = WhileAlive(this, [this] { m_Services->Sfx.Play("SFX_CarriageDiscard"); });
    return panel.PlayDiscardTrainAnimation(count);
}

// A seat without an opponent panel gives an empty slot, which the caller has to test for. The same
// holds for the two methods below.
PanelCardSlot HudView::GetAvailableTrainCardPosition(PlayerIdType seat) {
    const auto* panel = GetOpponentPlayerPanel(seat);
    return panel ? AsSlot(panel->GetAvailableTrainCardPosition()) : PanelCardSlot();
}

PanelCardSlot HudView::GetAvailableDestinationCardPosition(PlayerIdType seat) {
    const auto* panel = GetOpponentPlayerPanel(seat);
    return panel ? AsSlot(panel->GetAvailableDestinationCardPosition()) : PanelCardSlot();
}

SceneObject HudView::GetNextDestinationCardToDiscard(PlayerIdType seat, SceneObject newParent) {
    auto* panel = GetOpponentPlayerPanel(seat);
    return panel ? panel->GetNextDestinationCardToDiscard(newParent) : SceneObject();
}

// Collects the parts of the screen that the HUD covers at this moment. The rectangles are measured
// on each call and may overlap, so a caller has to ask again after something has moved.
std::vector<Rect> HudView::ScreenRectsOverBoard() const {
    std::vector<Rect> rects;
    // Leaves out objects that are missing, hidden by themselves or by a parent, or without width,
    // as they cover nothing.
    const auto add = [&](SceneObject object) {
        if (object && object.IsActiveInHierarchy() && object.ScreenRect().Size().x > 0)
            rects.push_back(object.ScreenRect());
    };
    for (const PlayerIdType seat : GetPlayersWithOpponentPanel())
        if (const OpponentPlayerPanelView* panel = GetOpponentPlayerPanel(seat))
            add(panel->Object());
    for (const char* id : {"LocalPlayerPanel", "SettingsButton", "MyGamesContainer", "RotateScreenButton",
                           "InGameConsoleIcons"})
        add(UI().GetObject(id));
    add(m_Services->Toasts.UI().GetObject("Panel"));
    // The piles are numbered from 1 to 5, not from 0. A pile without a card view is passed over.
    for (int pile = 1; pile <= 5; ++pile)
        if (const TrainCardView* card = m_Services->Piles.GetTrainCardViewForPile(pile))
            add(card->Object());
    add(m_Services->TicketDeck.Panel());
    add(m_Services->TrainDeckUI->GetObject("Panel"));
    return rects;
}

} // namespace Corvanta
