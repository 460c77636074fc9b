/*
 * Registers the board's views, the pin manager and two adapters with the container. The views are
 * bound against the scene root, while the rest are bound without it. The adapters are bound under
 * the interfaces IBoardHud and ICardBoard, so the cards and the board's views can use each other
 * without knowing the concrete classes.
 */
#include "board/BoardBindings.h"

#include "board/BoardHud.h"
#include "board/UIThemeManager.h"
#include "board/claims/OpponentRouteSelectUI.h"
#include "board/claims/SelectedRouteView.h"
#include "board/claims/StationButtonView.h"
#include "board/claims/StationPlacingView.h"
#include "board/claims/TrainPlacingView.h"
#include "board/claims/TrainTokenView.h"
#include "board/claims/TrainsSplineView.h"
#include "board/claims/TunnelDrawCardsView.h"
#include "board/extras/LongestRouteView.h"
#include "board/extras/MandalaView.h"
#include "board/extras/PostcardView.h"
#include "board/extras/SouvenirTrayView.h"
#include "board/extras/SouvenirView.h"
#include "board/pins/MapPinManager.h"
#include "board/pins/MapPinViewManager.h"
#include "endgame/BonusCardImageProvider.h"
#include "hud/cards/neighbours/ICardBoard.h"

namespace Corvanta {
namespace {

// Splits the cards' requests between two objects: discards go to the train placing view, and
// ticket pins and highlights go to the pin manager.
class CardBoard : public ICardBoard {
public:
    // Must run before any other method, since they all dereference these pointers without a check.
    // The adapter does not own the two objects, so they have to outlive it.
    void Construct(TrainPlacingView& trains, MapPinManager& pins) {
        m_Trains = &trains;
        m_Pins = &pins;
    }

    Task<> DiscardCardsLocalPlayer(const std::vector<TrainColourType>& cards, TrainCardView& stack) override {
        return m_Trains->DiscardCardsLocalPlayer(cards, stack);
    }
    MapPin GetPinForTicket(const std::string& ticketId) override { return m_Pins->GetPinForTicket(ticketId); }
    std::vector<std::string> GetPlayerHighlights(PlayerIdType seat) override {
        return m_Pins->GetPlayerHighlights(seat);
    }
    void SetPinsActiveForTicket(const std::string& ticketId, bool isActive) override {
        // The last argument is fixed to true, so callers of ICardBoard cannot choose it.
        m_Pins->SetPinsActiveForTicket(ticketId, isActive, true);
    }

private:
    TrainPlacingView* m_Trains = nullptr;
    MapPinManager* m_Pins = nullptr;
};

// The fold over the comma operator calls BindView once per listed type, from left to right. To
// bind a further view, add its type to the list in InstallBoardBindings().
template <typename... Views>
void BindViews(Container& container, SceneObject root) {
    (BindView<Views>(container, root), ...);
}

} // namespace

void InstallBoardBindings(Container& container, SceneObject root) {
    BindViews<UIThemeManager, MapPinViewManager, TrainTokenView, TrainPlacingView, TrainsSplineView,
              SelectedRouteView, OpponentRouteSelectUI, StationTokenProvider, StationPlacingView,
              StationButtonView, TunnelDrawCardsView, LongestRouteView, BonusCardImageProvider, SouvenirView,
              SouvenirTrayView, MandalaView, PostcardView>(container, root);
    container.Bind<MapPinManager>();
    container.Bind<IBoardHud, BoardHud>();
    container.Bind<ICardBoard, CardBoard>();
}

} // namespace Corvanta
