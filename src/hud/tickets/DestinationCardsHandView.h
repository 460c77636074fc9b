#pragma once

#include "engine/motion/Tween.h"
#include "hud/cards/neighbours/ICardBoard.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "hud/tickets/DestinationCardView.h"
#include "rules/state/GameState.h"

namespace Corvanta {

class CanvasGroupFade;
class DestinationCardProvider;
class LocalPlayerManager;

enum class ViewModeType { ReadOnly, SelectingTickets, EndGame };

/// The drawer that slides in from the left with the local player's tickets. New ones are chosen in it too.
/// It also keeps the small pile on the HUD that shows the first ticket still to do.
class DestinationCardsHandView : public Component {
public:
    using ViewModeType = Corvanta::ViewModeType;

    ViewModeType m_ViewMode = ViewModeType::ReadOnly;
    PlayerIdType m_PlayerId = PlayerIdType::Uninitialised;
    /// The ticket's id and its new state, for offered and held tickets alike.
    Event<std::string, bool> OnSelectionCardClicked;

    void Construct(GameState& gameState, LocalPlayerManager& localPlayer,
                   DestinationCardProvider& cardProvider, DestinationCardMapProvider& mapProvider,
                   ICardServices& services, ICardHud& hud, ICardBoard& board);
    void SetPlayerId(PlayerIdType player) { m_PlayerId = player; }
    void SetViewMode(ViewModeType mode) { m_ViewMode = mode; }
    void SetCanvasFader(CanvasGroupFade* fader);
    bool IsSelectingTicketsMode() const { return m_ViewMode == ViewModeType::SelectingTickets; }

    // Opening and closing. During a choice it only closes half way, and still counts as open.
    /// Showing rebuilds the list, and drops any offer. A slide that is cut short never calls `onComplete`.
    void ShowCards(bool isShowing, bool refreshInputNavigation, bool isInstant = false,
                   Action onComplete = {}, bool setPanelActive = true);
    void ToggleCardsPanel(Action onOpen, Action onClose);
    bool IsDrawerOpen() const { return m_CardsPanel.IsActiveInHierarchy(); }
    bool IsPanelOpen() const { return IsDrawerOpen(); }
    void HideUI();
    void ShowCloseButton(bool show);

    // The tickets held.
    void UpdateCards();
    void ShowCardHandForCount(int count);
    /// In place of the pile, once every ticket held is connected.
    void ShowConnectedPile(bool isShown);
    void UpdateSouvenirCollection(SouvenirType souvenirs);
    void SetAllCardsInteractable(bool isInteractable);

    // Choosing.
    void AddSelectionCards(const TicketRows& offered, int minSelectionsRequired);
    void ShowSelectionCards(bool show);
    void ShowLongRouteTicketSelectionCards(bool show);
    /// Counts these as chosen, and leaves their cards as they look.
    void SetSelectedCards(const TicketRows& tickets);
    /// Offered tickets only, in the order of the offer.
    std::vector<std::string> GetSelectedDestinationIds() const;
    void SetMapPin(const std::string& ticketId, const MapPin& pin);
    /// Flies the kept tickets to the pile on the HUD.
    Task<> OnCardsChosen(std::vector<std::string> chosenIds);
    /// The offered cards that have these ids.
    std::vector<DestinationCardView*> GetDiscardedCardViews(const std::vector<std::string>& ticketIds) const;
    DestinationCardView* GetTopDestinationCardView() const;

    // For the gamepad.
    void RefreshInputNavigation();
    void SetClosedSelectingTicketsNavigation();
    void RefreshPlayerPanelNavigation() { SetClosedSelectingTicketsNavigation(); }
    void HandleCloseButton();
    /// Where "up" leads from the first player's panel, while that control is active: the way back from the
    /// map to the victory screen.
    void SetMapBackButton(Selectable* button) { m_MapBackButton = button; }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    enum class TicketSlotType { Selection, LongRouteSelection, Incomplete, Complete };
    struct HighlightColour {
        MapPinColour PinColour = MapPinColour::Uninitialised;
        Corvanta::Colour Colour;

        void ReadFields(const Fields& fields);
    };
    using CardViews = std::vector<Weak<DestinationCardView>>;

    void Show(std::string_view id, bool show) const { m_BindingManager->ShowSceneObject(id, show); }

    void ShowCardsView(bool show, bool isInstant = false, Action onComplete = {}, bool setPanelActive = true);
    void FadeHud(bool isDrawerShown);
    Vector2 PositionFor(bool show) const;
    void StartAnimation(bool show, float duration, Action onComplete);
    void OnAnimationComplete(bool show);
    void HandleOpenButton();

    void RebuildCardDrawer();
    void ClearCards();
    void AddHeldCards(const PlayerGameState& player);
    DestinationCardView& AddCard(const DestinationCardRawData& ticket, TicketSlotType slot,
                                 bool isCompleteWithStation = false);
    DestinationCardView& CreateCard(DestinationCardInstantiationData data) const;
    void SetHighlightColour(DestinationCardView& card, const MapPin& pin) const;
    void ShowPinAndHighlight(DestinationCardView& card, bool isOn);
    void UpdateCardHand();

    void OnCardToggled(DestinationCardView& card, const DestinationCardRawData& ticket, bool isOn);
    void EnforceLongTicketLimit(const DestinationCardView& toggled);
    void ShowRequiredCount(int count);
    DestinationCardView* FindOfferedCard(const std::string& ticketId) const;

    Selectable* GetButton(std::string_view id) const;

    GameState* m_GameState = nullptr;
    ICardBoard* m_Board = nullptr;
    ICardHud* m_Hud = nullptr;
    ICardServices* m_Services = nullptr;
    DestinationCardProvider* m_CardProvider = nullptr;
    DestinationCardMapProvider* m_MapProvider = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    Weak<CanvasGroupFade> m_CanvasGroupFade;
    Weak<Selectable> m_MapBackButton;

    Weak<BindingManager> m_BindingManager, m_DestinationCardHand;
    SceneObject m_SidebarTransform, m_CardsPanel, DiscardTransform;
    std::vector<HighlightColour> m_HighlightColours;
    Curve m_AnimationCurve;
    float m_OpenDuration = 0.4f, m_CloseDuration = 0.3f;
    float m_CardDiscardMoveTime = 0.5f, m_CardDiscardInterval = 0.12f;
    Vector2 m_OpenPosition{}, m_ClosePosition{}, m_HalfClosePosition{}, m_UprightHalfClosePosition{};
    Vector2 m_CompanionAppOpenPosition{};
    bool m_IsUpright = false;

    bool m_IsOpening = false;
    Vector2 m_TargetPosition{};
    float m_AnimationStartTime = 0;
    Tween m_AnimationSequence;

    CardViews m_SelectionCardViews, m_HeldCardViews;     ///< Both from the top.
    OrderedMap<std::string, bool> m_cardSelectionStates; ///< Of the offered tickets.
    bool m_ShowSelectionDivider = false, m_cardsChosenDirtyFlag = false;
};

} // namespace Corvanta
