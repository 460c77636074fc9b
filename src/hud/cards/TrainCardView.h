#pragma once

#include "engine/scene/Assets.h"
#include "hud/cards/hand/CardPose.h"
#include "hud/cards/hand/HandInteractionHandler.h"
#include "rules/TrainColourType.h"

namespace Corvanta {

class GameState;
struct Theme;

/// How the cards of one colour look.
struct CardMaterials {
    std::string Theme; ///< The prefix of the theme that `Material` belongs to.
    Sprite Material;
    TrainColourType Colour = TrainColourType::Uninitialised;
    Corvanta::Colour UIColour;

    void ReadFields(const Fields& fields);
};

/// A train card, or a stack of one colour, wherever it is shown. Its template is "TrainCard", 132 by 190.
class TrainCardView : public Component, public IHandPlayable {
public:
    int CardCount = 0; ///< Writing it shows nothing; `SetCardCount` does.
    bool IsInCombineHand = false;

    // Positions are the reticule's, in world space.
    Event<TrainColourType> OnCardClicked, OnDisabledCardClicked;
    Event<TrainColourType, const PointerEvent&> OnCardDragStart;
    Event<TrainColourType, const PointerEvent&, Vector2> OnCardDrag;
    Event<TrainColourType, Vector2> OnCardDragEnd;
    Event<TrainCardView&> OnCardPointerEnter, OnCardPointerExit;

    static TrainCardView& Create(const Template& cardTemplate, SceneObject parent);
    /// Names the card for those who drive the game from outside: "Pile3" gives "Pile3/CardButton".
    void SetName(const std::string& name);

    // The face. A colour is ignored until there is a theme.
    void SetTheme(const GameState& gameState, Action onComplete = {});
    void SetCardColour(TrainColourType colour);
    TrainColourType CardColour() const { return m_CardColour; }
    void ShowCardRenderer(bool show) { Show("CardRenderer", show); }
    SceneObject CardModel() const { return m_TrainCardUI->GetObject("CardRenderer"); }
    /// The card on the screen with the counts that stand on its top edge and beyond its right one.
    Rect DrawnRect() const;

    // Counts.
    void SetCardCount(int count);
    void SetDragCount(int count);
    void SetExtraTrainCounts(int count, TrainColourType colour);
    void SetCardsNeededCount(int count);
    void RemoveCountTextFormatting();
    void ShowCardCount(bool show) { Show("CardCountParent", show); }
    void ShowExtraCardCount(bool show) { Show("ExtraTrainCountParent", show); }
    void ShowCardsNeededCount(bool show) { Show("CardsNeededCountParent", show); }
    void ShowExtraCardsNeededCount(bool show) { Show("ExtraCardsNeededCountParent", show); }

    // Marks.
    /// Lifts the `count` cards that a payment would take out of the stack.
    void ShowClaimHighlight(bool show, int count);
    void SetClaimingRoute(bool isClaiming) { m_IsClaimingRoute = isClaiming; }
    void ShowTunnelTaxHighlight(bool show, bool isTax);
    void ShowCombineIcon(bool show) { Show("CombineIcon", show); }
    void GrayOutPopupCard(bool isGrey) { Show("GrayOutPopUp", isGrey); }
    void ShowReticule(bool show) { Show("Reticule", show); }

    // The pose. A tilted card stands upright and leans away, so that it hides less of the board.
    void SetTiltState(bool isTilted);
    float GetTiltedRotation() const { return m_MaxTiltAngle; }
    void SetCardPosition(Vector2 localPosition) { Object().SetLocalPosition(localPosition); }
    Vector2 GetCardWorldPosition() const { return Panel().WorldPosition(); }
    Vector2 GetReticulePosition() const { return m_TrainCardUI->GetObject("Reticule").WorldPosition(); }
    Vector2 GetReticuleScreenPosition() const {
        return m_TrainCardUI->GetObject("Reticule").ScreenPosition();
    }
    /// A frozen card neither follows its locator nor answers the pointer.
    void SetFrozen(bool isFrozen);

    // Input and following, which are the handler's.
    HandInteractionHandler& InteractionHandler() const { return *m_InteractionHandler; }
    void SetTargetLocator(TrainCardLocator* locator, bool jump) {
        m_InteractionHandler->SetTargetLocator(locator, jump);
    }
    TrainCardLocator* Locator() const { return m_InteractionHandler->TargetLocator.Get(); }
    void SetFollowLocator(bool follow) { m_InteractionHandler->SetFollowLocator(follow); }
    void SetSnapToPosition(bool snap) { m_InteractionHandler->SetSnapToPosition(snap); }
    void SetCardClickable(bool isClickable) { m_InteractionHandler->SetClickable(isClickable); }
    bool IsCardClickable() const { return m_InteractionHandler->IsClickable(); }
    void SetDragEnabled(bool isEnabled) { m_InteractionHandler->SetDragEnabled(isEnabled); }
    void SetCardSelected(bool isSelected) { m_InteractionHandler->SetSelected(isSelected); }
    void SetHighlightedState(bool isHighlighted) { m_InteractionHandler->SetHighlightedState(isHighlighted); }
    void SetHoverState(bool isHovered) { m_InteractionHandler->SetHoverState(isHovered); }
    void UpdateCardLowered(bool isLowered) { m_InteractionHandler->UpdateLowered(isLowered); }
    void ForceEndDrag() { m_InteractionHandler->ForceEndDrag(); }
    bool IsLowered() const { return m_InteractionHandler->IsLowered; }
    bool IgnoreLocator() const { return m_InteractionHandler->IgnoreLocator; }
    bool IsDragging() const { return m_InteractionHandler->IsDragging; }
    void ToggleButtonComponents(bool isEnabled);
    BindButton& GetCardButton() const { return *m_TrainCardUI->GetBinding<BindButton>("CardButton"); }

    void HandleDragStart(const PointerEvent& event) override;
    void HandleDragUpdate(const PointerEvent& event) override;
    void HandleDragEnd() override;
    void HandlePointerEnter() override { OnCardPointerEnter(*this); }
    void HandlePointerDown() override { OnCardClicked(m_CardColour); }
    void HandlePointerUp() override {}
    void HandlePointerExit() override { OnCardPointerExit(*this); }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    void Show(std::string_view id, bool show) const { m_TrainCardUI->ShowSceneObject(id, show); }
    SceneObject Panel() const { return m_TrainCardUI->GetObject("Panel"); }
    bool LoadMaterials(const GameState& gameState);
    const CardMaterials& GetCardMaterials(TrainColourType colour) const;
    void ShowCount(int count);
    void ShowTilt(bool isTilted);
    void UpdateClaimPopup();
    void UpdateCountsPlace();

    Weak<HandInteractionHandler> m_InteractionHandler;
    Weak<BindingManager> m_TrainCardUI;
    SceneObject m_PopupCardRenderer;
    std::vector<CardMaterials> m_Materials;
    float m_MaxTiltAngle = 90, m_ClaimPopupAmount = 100;

    std::shared_ptr<const Theme> m_Theme;
    TrainColourType m_CardColour = TrainColourType::Uninitialised;
    int m_DragCount = 0, m_ClaimTrainsCount = 0, m_ExtraTrainsCount = 0;
    bool m_IsClaimingRoute = false, m_IsTilted = false, m_IsClaimHighlight = false;
    float m_PopupPercent = 0;
    float m_WidthInSight = -1; ///< In the card's own units, as the template was last told.
};

} // namespace Corvanta
