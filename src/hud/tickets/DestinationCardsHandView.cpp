/*
 * Slides the local player's ticket drawer in and out and decides where it rests. `ShowCards` is
 * the full way, which also rebuilds the list or locks the cards, while `ShowCardsView` only moves
 * the drawer, sets its buttons and fades the HUD. `m_ViewMode` must be set before the drawer is
 * moved, since the resting place and the buttons are worked out at that moment. `Update` follows
 * turns of the screen and refreshes the cards when a flag asks for it.
 */
#include "hud/tickets/DestinationCardsHandView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/time/Clock.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "rules/queries/TurnDeadlines.h"
#include "rules/state/LocalPlayerManager.h"
#include "ui/components/CanvasGroupFade.h"

namespace Corvanta {
namespace {

/// A companion phone held on its side has no board for the drawer to hide, and the drawer stays open
/// beside it. Held upright, the board takes the screen's middle, and the drawer folds away over it.
bool IsDrawerAlwaysOpen() {
    return ScriptingDefineChecker::IsCompanionApp() && Screen::Width() >= Screen::Height();
}

// A square screen does not count as upright, in step with the `>=` above.
bool IsUpright() {
    return Screen::Height() > Screen::Width();
}

} // namespace

CORVANTA_COMPONENT(DestinationCardsHandView)

void DestinationCardsHandView::Construct(GameState& gameState, LocalPlayerManager& localPlayer,
                                         DestinationCardProvider& cardProvider,
                                         DestinationCardMapProvider& mapProvider, ICardServices& services,
                                         ICardHud& hud, ICardBoard& board) {
    m_GameState = &gameState;
    m_LocalPlayerManager = &localPlayer;
    m_CardProvider = &cardProvider;
    m_MapProvider = &mapProvider;
    m_Services = &services;
    m_Hud = &hud;
    m_Board = &board;
}

void DestinationCardsHandView::HighlightColour::ReadFields(const Fields& fields) {
    fields.Require("pinColour", PinColour);
    fields.Require("colour", Colour);
}

void DestinationCardsHandView::ReadFields(const Fields& fields) {
    fields.Require("sidebar", m_SidebarTransform);
    fields.Require("destinationCardHand", m_DestinationCardHand);
    fields.Require("discardTransform", DiscardTransform);
    fields.Read("animationCurve", m_AnimationCurve);
    fields.Read("closePosition", m_ClosePosition);
    fields.Read("halfClosePosition", m_HalfClosePosition);
    fields.Read("uprightHalfClosePosition", m_UprightHalfClosePosition);
    fields.Read("companionAppOpenPosition", m_CompanionAppOpenPosition);
    fields.Read("highlightColours", m_HighlightColours);
    m_BindingManager = Object().GetComponent<BindingManager>();
}

void DestinationCardsHandView::OnCreated() {
    m_CardsPanel = m_BindingManager->GetObject("CardsPanel");
    // The open position is wherever the scene has the sidebar, so it must be read before
    // `ShowCards` moves it away.
    m_OpenPosition = m_SidebarTransform.LocalPosition();
    m_IsUpright = IsUpright();
    ShowCards(false, false, true);
}

void DestinationCardsHandView::Update() {
    // A phone turned on its side keeps the drawer open beside the board; turned upright, the drawer folds
    // away over the board but for a choice of tickets. Either way it takes its place for the new shape at
    // once.
    if (const bool isUpright = IsUpright();
        std::exchange(m_IsUpright, isUpright) != isUpright && ScriptingDefineChecker::IsCompanionApp())
        ShowCards(IsDrawerAlwaysOpen() || IsSelectingTicketsMode(), true, true);
    // While the local player is a spectator the flag stays up and the refresh waits. It is lowered
    // first, so that one raised during the refresh counts for the next frame.
    if (m_cardsChosenDirtyFlag && !m_LocalPlayerManager->IsSpectator()) {
        m_cardsChosenDirtyFlag = false;
        UpdateCards();
        RefreshInputNavigation();
    }
}

void DestinationCardsHandView::SetCanvasFader(CanvasGroupFade* fader) {
    m_CanvasGroupFade = fader;
}

void DestinationCardsHandView::ShowCards(bool isShowing, bool refreshInputNavigation, bool isInstant,
                                         Action onComplete, bool setPanelActive) {
    // A drawer that is always open cannot be closed from here: false becomes true, and the list is
    // rebuilt as for any showing.
    const bool show = isShowing || IsDrawerAlwaysOpen();
    // Both go off first; `ShowCardsView` puts back the one that a choice of tickets needs, so this
    // cannot come after it.
    Show("CloseButton", false);
    Show("OpenButton", false);
    ShowCardsView(show, isInstant, std::move(onComplete), setPanelActive);
    if (show)
        RebuildCardDrawer();
    else
        SetAllCardsInteractable(false);
    if (refreshInputNavigation)
        RefreshInputNavigation();
}

void DestinationCardsHandView::ToggleCardsPanel(Action onOpen, Action onClose) {
    const bool wasOpen = IsDrawerOpen();
    // Set before the drawer moves: in this mode it closes all the way, and the panel is switched
    // off at the end of the slide.
    m_ViewMode = ViewModeType::ReadOnly;
    ShowCards(!wasOpen, false, false, wasOpen ? onClose : onOpen);
    // Has to follow `ShowCards`, which can tie the close button to `HandleCloseButton`.
    m_BindingManager->SetButtonCallback("CloseButton", [=, this] { ToggleCardsPanel({}, onClose); });
    ShowCloseButton(true);
    Show("OpenButton", false);
    if (!wasOpen)
        RefreshInputNavigation();
}

void DestinationCardsHandView::HideUI() {
    if (IsDrawerOpen())
        ShowCards(false, false, true);
    ShowCardHandForCount(0);
    ShowConnectedPile(false);
}

void DestinationCardsHandView::ShowCloseButton(bool show) {
    Show("CloseButton", show && !IsDrawerAlwaysOpen());
}

void DestinationCardsHandView::ShowCardsView(bool show, bool isInstant, Action onComplete,
                                             bool setPanelActive) {
    // A timed game's clock stands in the top left corner, over the drawer's title and its close button.
    Object().SetProperty("isBelowTimer", TurnDeadlines::IsTimed(*m_GameState));
    FadeHud(show);
    float duration = show ? m_OpenDuration : m_CloseDuration;
    if (m_AnimationSequence.IsActive() && !isInstant) {
        // The same goal again leaves the running slide alone instead of starting over.
        if (m_TargetPosition == PositionFor(show))
            return;
        // Going back takes as long as there is to go.
        const float fullTime = m_IsOpening ? m_OpenDuration : m_CloseDuration;
        // Turned back 0.1 seconds into an opening of 0.4, a quarter of the time has gone, so the
        // close takes 0.3 * 0.25 = 0.075 seconds.
        duration *= Clamp01((Time::Now() - m_AnimationStartTime) / fullTime);
    }
    m_AnimationSequence.Kill();
    m_TargetPosition = PositionFor(show);
    Show("OpenButton", !show && IsSelectingTicketsMode());
    ShowCloseButton(show && IsSelectingTicketsMode());
    m_BindingManager->SetButtonCallback("CloseButton", [this] { HandleCloseButton(); });
    m_BindingManager->SetButtonCallback("OpenButton", [this] { HandleOpenButton(); });
    // A closing panel stays active by default so that the slide can be seen; false takes it off
    // the screen at once.
    m_CardsPanel.SetActive(setPanelActive);

    if (isInstant) {
        m_SidebarTransform.SetLocalPosition(m_TargetPosition);
        OnAnimationComplete(show);
    } else {
        m_Services->PlaySound(show ? "SFX_TicketPanelOpen" : "SFX_TicketPanelClose");
        // Closing half way during a choice is not reported: the caller's action is dropped, as the
        // drawer still counts as open.
        StartAnimation(show, duration, show || !IsSelectingTicketsMode() ? onComplete : Action());
    }
}

void DestinationCardsHandView::FadeHud(bool isDrawerShown) {
    if (!m_CanvasGroupFade)
        return;
    if (ScriptingDefineChecker::IsVlwUseController() && IsSelectingTicketsMode())
        m_CanvasGroupFade->FadeExclude("DestinationCardHand", !isDrawerShown);
    else
        m_CanvasGroupFade->Fade(!isDrawerShown);
}

Vector2 DestinationCardsHandView::PositionFor(bool show) const {
    if (show)
        return IsDrawerAlwaysOpen() ? m_CompanionAppOpenPosition : m_OpenPosition;
    // During a choice without `IsVlwUseController`, an upright screen gives
    // `m_UprightHalfClosePosition`; in read-only mode the same screen gives `m_ClosePosition`.
    const bool staysInSight = IsSelectingTicketsMode() && !ScriptingDefineChecker::IsVlwUseController();
    if (!staysInSight)
        return m_ClosePosition;
    return IsUpright() ? m_UprightHalfClosePosition : m_HalfClosePosition;
}

void DestinationCardsHandView::StartAnimation(bool show, float duration, Action onComplete) {
    m_AnimationStartTime = Time::Now();
    m_IsOpening = show;
    if (show)
        m_CardsPanel.SetActive(true);
    // The callback comes last, since it may open the drawer again.
    m_AnimationSequence = Tweens::MoveLocal(m_SidebarTransform, m_TargetPosition, duration)
                              .SetEase(m_AnimationCurve)
                              .OnComplete([=, this] {
                                  OnAnimationComplete(show);
                                  Invoke(onComplete);
                              });
}

void DestinationCardsHandView::OnAnimationComplete(bool show) {
    // In the other modes the panel is not switched off here, so `IsDrawerOpen` can go on answering
    // true after the slide.
    if (!show && m_ViewMode == ViewModeType::ReadOnly)
        m_CardsPanel.SetActive(false);
}

void DestinationCardsHandView::HandleCloseButton() {
    // `ShowCards` would lock the cards here, and on the way back rebuild the list and lose the
    // offer; this moves the drawer alone.
    ShowCardsView(false);
    // Selected after the call above, since that is what makes the button visible.
    m_Services->SelectSceneObject(m_BindingManager->GetObject("OpenButton"));
    SetClosedSelectingTicketsNavigation();
}

void DestinationCardsHandView::HandleOpenButton() {
    ShowCardsView(true);
    m_Services->SelectSceneObject(m_BindingManager->GetObject("CloseButton"));
}

} // namespace Corvanta
