/*
 * Slides an opponent's panel between its widths and manages the slots that hold the cards on it.
 * TogglePanel replaces any slide still running with a new one towards the requested state. The
 * slots themselves tell which of them are filled, so the methods that place, clear and discard
 * cards keep no count of their own.
 */
#include "hud/players/OpponentPlayerPanelView.h"

#include "core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(OpponentPlayerPanelView)

void OpponentPlayerPanelView::ReadFields(const Fields& fields) {
    PlayerPanelView::ReadFields(fields);
    fields.Require("trainCardSlots", m_TrainPlayerPanelCards);
    fields.Require("ticketSlots", m_DestinationPlayerPanelCards);
    fields.Require("widthWithInfo", m_OpponentPanelWithInfoWidth);
    fields.Require("maxWidth", m_MaxOpponentPanelWidth);
    fields.Require("avatarUpPosition", m_AvatarUpPosition);
    fields.Require("backgroundWidthWithInfo", m_PanelBackgroundImageWithInfoWidth);
    fields.Require("backgroundWidthWithoutInfo", m_PanelBackgroundImageWithoutInfoWidth);
}

void OpponentPlayerPanelView::TogglePanel(bool isShow, bool isShowPlayerInfo) {
    BindingManager& ui = *Object().GetComponent<BindingManager>();
    const SceneObject contents = ui.GetObject("CurrentOpponentPanel");
    const bool isOpen = isShow || isShowPlayerInfo;
    // Opening activates the contents before the slide so that they are seen growing; closing
    // leaves them active until OnComplete, so that they are seen shrinking.
    if (isOpen)
        contents.SetActive(true);
    ui.ShowSceneObject("CurrentPlayerRays", isShow);
    ui.ShowSceneObject("CurrentPlayerGlow", isShow);

    // The player's turn outranks the info: with both flags set, the panel takes the maximum width.
    // The closed width is not among the fields read above and keeps its default of 0, as does the
    // lowered avatar position.
    const float width = isShow             ? m_MaxOpponentPanelWidth
                        : isShowPlayerInfo ? m_OpponentPanelWithInfoWidth
                                           : m_MinOpponentPanelWidth;
    const Vector2 avatar{0, isShow ? m_AvatarUpPosition : m_AvatarDownPosition};
    const float background = !isShow && isShowPlayerInfo ? m_PanelBackgroundImageWithInfoWidth
                                                         : m_PanelBackgroundImageWithoutInfoWidth;
    // Two sequences would otherwise drive the same properties, and an older closing one could
    // deactivate the contents of a panel that has since been reopened.
    m_Toggling.Kill();
    m_Toggling =
        Sequence(this)
            .Append(Tweens::Property(ui.GetObject("DynamicPanel"), "openWidth", width, m_SlideTime))
            .Join(Tweens::MoveLocal(ui.GetObject("CharacterPortraitPositioner"), avatar, m_SlideTime))
            .Join(Tweens::Property(ui.GetObject("PlayerBackgroundImage"), "width", background, m_SlideTime))
            .OnComplete([=] { contents.SetActive(isOpen); });
}

void OpponentPlayerPanelView::OnAnimationEvent(std::string message) {
    PlayerPanelView::OnAnimationEvent(message);
    // The cards stay in their slots until the animation reports this message; clearing them sooner
    // would leave it nothing to hide.
    if (message == "CardsHidden") {
        Log::Info("OnAnimationEvent " + message);
        ClearAllCards();
    }
}

void OpponentPlayerPanelView::ClearAllCards() {
    m_PanelAnimator->Play("OpponentHideCardsIdle");
    for (const auto* slots : {&m_TrainPlayerPanelCards, &m_DestinationPlayerPanelCards})
        for (const auto& slot : *slots)
            slot->ClearCard();
}

// Only the first and last slots are ever used. The last is returned even if it is filled, and the
// list must not be empty.
PlayerPanelCardMoveView& OpponentPlayerPanelView::GetAvailableTrainCardPosition() const {
    const auto& bottom = m_TrainPlayerPanelCards.front();
    return bottom->IsFilled() ? *m_TrainPlayerPanelCards.back() : *bottom;
}

PlayerPanelCardMoveView& OpponentPlayerPanelView::GetAvailableDestinationCardPosition() const {
    for (const auto& slot : m_DestinationPlayerPanelCards)
        if (!slot->IsFilled())
            return *slot;
    // With every slot filled, the first is handed out again, so a further ticket lies on top of
    // the one there.
    return *m_DestinationPlayerPanelCards.front();
}

SceneObject OpponentPlayerPanelView::GetNextDestinationCardToDiscard(SceneObject newParent) {
    // Searches from the back, so with slots 0 and 1 of three filled, slot 1 gives up its card. The
    // search stops at slot 0 without testing it; if that is empty too, DetachCard returns an empty
    // object. At least one slot must exist.
    auto slot = m_DestinationPlayerPanelCards.end() - 1;
    while (slot != m_DestinationPlayerPanelCards.begin() && !(*slot)->IsFilled())
        --slot;
    return (*slot)->DetachCard(newParent);
}

} // namespace Corvanta
