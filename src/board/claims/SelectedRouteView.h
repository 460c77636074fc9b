#pragma once

#include "core/async/Cancellation.h"
#include "engine/motion/Tween.h"
#include "hud/cards/combine/CardCombineInfo.h"
#include "hud/cards/neighbours/IClaimPanel.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class BoardView;
class ClaimRoutePreview;
class CorvantaAnalytics;
class CorvantaInputManager;
class DestinationCardsDeckView;
class GameState;
class IBoardHud;
class LocalPlayerManager;
class ScreenPositioningService;
class TrainCardPilesView;
struct PlayerGameState;

/// The panel that asks whether to claim what the player has selected. It brings the chosen card from the
/// hand to that point of the board, and keeps the card and itself there while the camera moves.
class SelectedRouteView : public Component, public IClaimPanel {
public:
    using Colours = std::vector<TrainColourType>;
    static constexpr std::string_view TUNNELTAX1_BTN = "TunnelTax1Button",
                                      TUNNELTAX2_BTN = "TunnelTax2Button";

    Event<> OnConfirm;
    /// The panel stays until it is hidden.
    Event<> OnCancel;
    /// With the colour in which to pay; `Rainbow` for locomotives.
    Event<TrainColourType> OnTunnelChoiceConfirm;

    void Construct(ScreenPositioningService& positioning, CardCombineView& combineView, HandView& hand,
                   CorvantaAnalytics& analytics, CorvantaInputManager* inputManager,
                   TrainCardPilesView& piles, DestinationCardsDeckView& ticketDeck,
                   Named<BindingManager, "TrainDeckUI"> trainDeckUI, IBoardHud& hud, GameState& gameState,
                   LocalPlayerManager& localPlayer, BoardView& board, ClaimRoutePreview& preview);

    // The panel shows once the card has arrived. If that is cancelled or overtaken, the task never ends.
    /// With no card, `rectOverride` is carried in its place.
    Task<> ShowUI(Vector3 point, TrainCardView* card, const Colours& cardColours, bool showButtons,
                  CancellationToken cancellation = {}, Action onComplete = {}, SceneObject rectOverride = {});
    Task<> ShowUICombine(Vector3 point, TrainCardView& card, const Route& route, const RouteRawData& row,
                         const PlayerGameState& player, CancellationToken cancellation = {},
                         Action onComplete = {});
    Task<> ShowTunnelTaxOptions(TrainCardView* card, TrainColourType taxColour, int taxCount,
                                bool showButtons, bool canPayWithLocos, bool canPayWithColours,
                                CancellationToken cancellation, Vector3 point, Action onComplete = {},
                                SceneObject rectOverride = {});
    void HideUI();
    bool IsShown() const { return m_IsShown; }

    // The floating card.
    /// Does nothing while the card is on its way, or still belongs to the hand.
    void UpdateCardPositionInstant(Vector3 point, TrainCardView* card, SceneObject rectOverride = {});
    /// In the UI's world space.
    Vector2 GetCardPosition(Vector3 point) const;
    void ReleaseFloatingCard();

    // The buttons. They cannot be hidden while the tunnel's tax waits for an answer.
    void ShowButtons(bool isShown);
    bool AreButtonsShown() const { return m_PanelRect.IsActiveInHierarchy(); }
    void ShowConfirmButton(bool isShown) override;
    void SetConfirmButtonEnabled(bool isEnabled) override {
        m_BindingManager->SetButtonInteractable("ConfirmButton", isEnabled);
    }
    void SetButtonOffset(Vector2 offset) { m_BindingManager->GetObject("Buttons").SetLocalPosition(offset); }
    void RestoreDefaultButtonOffset() { SetButtonOffset(m_ButtonsPositionOffset + m_Side); }
    bool ShouldShowSecondTaxOption() const;
    bool CanInput() const { return m_CanInput; }
    void SetCanInput(bool canInput) { m_CanInput = canInput; }
    void SetIsSelectingStation() { m_IsSelectingStationUI = true; }
    /// Switches the buttons, and the decks and the HUD with them.
    void SetUIEnabled(bool isEnabled);

    // Combining.
    Corvanta::CardCombineInfo* CardCombineInfo() const { return m_CardCombineInfo.get(); }
    /// Tells whether they are enough for the claim.
    bool TryGetCardsSelectedForCombine(Colours& cards) const;
    /// Gives the hand its cards back.
    void ResetCardCombineInfo();
    void ShowAddCardsButton(bool isShown) override;
    void ShowAddCardsButtonAnimation(bool isPlaying) override;
    void SetAddCardsButtonColour(TrainColourType colour) override;
    void ShowAddCardsView(Action onCancel, Action onConfirm);
    void ConfirmCombineCardHand();
    void CancelCombineCardHand();

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void LateUpdate() override { FollowBoard(); }

private:
    /// What is kept over the board, and where.
    struct Pinned {
        Vector3 Point{};
        Weak<TrainCardView> Card;
        SceneObject Carried;
    };

    void BeginSelection();
    // The card and its buttons stand above their point, or else on the side of it where they cover the
    // least: no name, city, card of the hand or the claim's points.
    void ChooseSide(Vector3 point, SceneObject carried);
    /// The cars of the track whose middle is `point`, or the point alone, on the screen.
    std::vector<Vector2> TrackOnScreen(Vector3 point);
    /// What the card and its buttons had better not cover, each with what covering it costs.
    std::vector<std::pair<Rect, int>> ThingsToKeepInSight(SceneObject carried) const;
    /// The names, the hand and what lies over the board.
    std::vector<Rect> ThingsThePointsKeepClearOf() const;
    /// Once the card has landed, the claim's points stand beside it and its buttons; they go back by the
    /// hand when the panel goes.
    void KeepPointsBeside();
    /// The card with its counts and the buttons shown, on the screen.
    Rect BoxOnScreen(SceneObject carried) const;
    Task<> UpdateCardPos(Vector3 point, TrainCardView* card, SceneObject rectOverride,
                         CancellationToken cancellation, Action onArrival);
    void FollowBoard();
    void LetGo();
    void Present(bool showButtons);
    void ShowCounts(const Colours& cardColours) const;
    void SetUpCombine();
    void OfferTaxOptions(bool showButtons);
    void HideTaxButtons();
    void ShowTouchButton(std::string_view id, bool isShown);

    void OnConfirmPressedConsole();
    void OnTaxPressedConsole();
    void OnCancelPressedConsole();
    void OnTunnelTaxConfirmed(TrainColourType colour);
    bool TakesAnswers() const;
    bool IsTaxChosenByGamepad() const;
    bool IsGrisvald() const;
    void ShowGamepadPrompts(bool isShown);

    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    CardCombineView* m_CardCombineView = nullptr;
    HandView* m_HandView = nullptr;
    CorvantaAnalytics* m_Analytics = nullptr;
    CorvantaInputManager* m_InputManager = nullptr;
    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    IBoardHud* m_Hud = nullptr;
    GameState* m_GameState = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    BoardView* m_BoardView = nullptr;
    ClaimRoutePreview* m_ClaimRoutePreview = nullptr;

    Weak<BindingManager> m_BindingManager;
    SceneObject m_PanelRect;
    Vector2 m_CardOffset{0, -160}, m_ButtonsPositionOffset{};
    Vector2 m_Side{}; ///< Added to both offsets.
    float m_MovingTime = 1;

    Weak<TrainCardView> m_TrainCardView;
    std::optional<Pinned> m_Pinned;
    Tween m_CardMove;
    std::unique_ptr<Corvanta::CardCombineInfo> m_CardCombineInfo;
    TrainColourType tunnelTaxOption1 = TrainColourType::Uninitialised,
                    tunnelTaxOption2 = TrainColourType::Uninitialised;
    bool m_IsShown = false, m_CanInput = false, m_IsSelectingStationUI = false,
         m_IsWaitingForTunnelTaxConfirm = false;
};

} // namespace Corvanta
