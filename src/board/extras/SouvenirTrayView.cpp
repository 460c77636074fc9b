#include "board/extras/SouvenirTrayView.h"

#include "app/HelperMethods.h"
#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/BoardDimmer.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "rules/state/GameState.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {
namespace {

constexpr int kSlotCount = 2;

/// The part of the tray's item of that id; a tray laid out without it cannot work, and says which is missing.
template <typename Part>
Part* Require(BindingManager& bindings, const std::string& id, const std::string& missingItem,
              const std::string& missingPart) {
    const SceneObject object = bindings.GetObject(id);
    if (!object)
        throw std::logic_error(missingItem + id);
    if (Part* part = object.GetComponent<Part>())
        return part;
    throw std::logic_error(missingPart);
}

} // namespace

CORVANTA_COMPONENT(SouvenirTrayView)

void SouvenirTrayView::Construct(BoardDimmer& dimmer, ICorvantaInput& input) {
    m_BoardDimmer = &dimmer;
    m_Input = &input;
}

void SouvenirTrayView::ReadFields(const Fields& fields) {
    fields.Require("panel", m_Panel);
}

void SouvenirTrayView::OnCreated() {
    for (int i = 0; i < kSlotCount; ++i) {
        const std::string id = fmt::format("Souvenir{0}", i);
        const std::string locator = id + "HandLocator";
        m_Slots.push_back(
            {Require<SouvenirPlacingView>(Bindings(), id, "Couldn't find souvenir placing view binding for ",
                                          "Couldn't find souvenir placing view binding for " + id),
             Require<TrainCardLocator>(Bindings(), locator, "Couldn't find souvenir locator binding for ",
                                       "locator " + locator + " doesn't have a TrainCardLocator component")});
        Listen(*m_Slots.back().View);
    }
}

void SouvenirTrayView::Slot::Show(bool isShown) const {
    View->Object().SetActive(isShown);
    Locator->Object().SetActive(isShown);
}

void SouvenirTrayView::ShowSouvenirOptions(const GameState& state) {
    const auto unplaced = Transform(state.UnplacedSouvenirPiles, &SouvenirPile::SouvenirType);
    if (!std::exchange(m_IsTrayInitialised, true))
        for (int i = 0; i < std::min(kSlotCount, Count(unplaced)); ++i)
            m_Slots[i].View->SetSouvenirType(unplaced[i]);

    for (const Slot& slot : m_Slots) {
        slot.Show(Contains(unplaced, slot.View->SouvenirType()));
        slot.View->ShowPlacingVisuals(false);
        HandInteractionHandler& handler = slot.View->InteractionHandler();
        handler.SetTargetLocator(slot.Locator, true);
        handler.SetFollowLocator(true);
        handler.SetClickable(true);
        handler.SetDragEnabled(true);
    }
    if (ScriptingDefineChecker::IsVlwUseController() && !unplaced.empty()) {
        RefreshNavigation();
        MarkSelected(ViewOf(unplaced.front()));
    }
}

void SouvenirTrayView::RefreshNavigation() {
    Button &left = m_Slots.front().View->GetButton(), &right = m_Slots.back().View->GetButton();
    HelperMethods::SetButtonNavigation(left, nullptr,
                                       right.Object().IsActiveInHierarchy() ? &right : nullptr);
    HelperMethods::SetButtonNavigation(right, left.Object().IsActiveInHierarchy() ? &left : nullptr);
}

void SouvenirTrayView::MarkSelected(const SouvenirPlacingView* view) {
    const SceneObject button = view ? view->GetButton().Object() : SceneObject();
    Selection::Set(button);
    m_Input->SelectSceneObject(button);
}

void SouvenirTrayView::Listen(SouvenirPlacingView& view) {
    const auto reticule = [&view] { return view.ReticulePos() * Screen::CanvasScale(); };
    view.OnSouvenirClick.Add(this, [this, &view] { OnTapped(view); });
    view.OnSouvenirPointerEnter.Add(this, [](SouvenirPlacingView& hovered) { hovered.SetHoverState(true); });
    view.OnSouvenirPointerExit.Add(this, [](SouvenirPlacingView& left) { left.SetHoverState(false); });
    view.OnSouvenirDragStart.Add(this, [this, &view](const PointerEvent& event) {
        BeginPlacing(view.SouvenirType());
        m_GripOffset = view.Object().ScreenPosition() - event.PressPosition;
        OnDragStart(view.SouvenirType());
    });
    view.OnSouvenirDrag.Add(this, [=, this, &view](const PointerEvent& event) {
        if (view.SouvenirType() != m_SouvenirBeingPlaced)
            return;
        view.Object().SetScreenPosition(event.Position + m_GripOffset);
        // A finger hides what lies under it, so on a phone the reticule aims above it; a pointer hides
        // nothing, and the souvenir lands where the pointer lets it go.
        if (!PlatformChecker::IsMobile())
            view.AimAt(event.Position);
        OnDragUpdate(view.SouvenirType(), reticule());
    });
    view.OnSouvenirDragEnd.Add(this, [=, this, &view] {
        if (view.SouvenirType() != m_SouvenirBeingPlaced)
            return;
        OnSouvenirPlacementEnd();
        OnDragEnd(view.SouvenirType(), reticule(), view.IconPos());
    });
}

void SouvenirTrayView::BeginPlacing(SouvenirType type) {
    if (SouvenirPlacingView* other = ViewOf(m_SouvenirBeingPlaced); other && m_SouvenirBeingPlaced != type)
        other->SetSelected(false);
    m_SouvenirBeingPlaced = type;
    m_BoardDimmer->SetBoardDim(true);
}

void SouvenirTrayView::OnTapped(SouvenirPlacingView& view) {
    view.SetSelected(true);
    BeginPlacing(view.SouvenirType());
    if (ScriptingDefineChecker::IsVlwUseController()) {
        view.ShowPlacingVisuals(true);
        MarkSelected(nullptr);
    }
    OnSouvenirClicked(view.SouvenirType());
}

void SouvenirTrayView::OnSouvenirPlaceSuccess(SouvenirType type) {
    for (const Slot& slot : m_Slots)
        if (slot.View->SouvenirType() == type)
            slot.Show(false);
        else
            slot.View->SetFollowLocator(true);
}

void SouvenirTrayView::OnSouvenirPlacementDragCancelled(SouvenirType type) {
    if (SouvenirPlacingView* view = ViewOf(type)) {
        view->SetSelected(false);
        view->SetFollowLocator(true);
    }
}

void SouvenirTrayView::OnSouvenirPlacementEnd() {
    m_SouvenirBeingPlaced = SouvenirType::None;
    m_BoardDimmer->SetBoardDim(false);
}

void SouvenirTrayView::OnConsoleCancelNodeSelect() {
    if (const SouvenirPlacingView* view = ViewOf(m_SouvenirBeingPlaced)) {
        MarkSelected(view);
        OnSouvenirPlacementDragCancelled(m_SouvenirBeingPlaced);
        m_BoardDimmer->SetBoardDim(false);
    }
}

SouvenirPlacingView* SouvenirTrayView::ViewOf(SouvenirType type) const {
    const Slot* slot = FindIf(m_Slots, [&](const Slot& each) { return each.View->SouvenirType() == type; });
    return slot && type != SouvenirType::None ? slot->View : nullptr;
}

void SouvenirTrayView::SetFollowOnSouvenir(SouvenirType type, bool follows) {
    if (SouvenirPlacingView* view = ViewOf(type))
        view->SetFollowLocator(follows);
}

void SouvenirTrayView::SetPlacementVisualsOnCurrentSouvenir(SouvenirType type, bool isShown) {
    if (SouvenirPlacingView* view = ViewOf(type))
        view->ShowPlacingVisuals(isShown);
}

void SouvenirTrayView::SetHoverStateForSouvenir(SouvenirType type, bool isHovered) {
    if (SouvenirPlacingView* view = ViewOf(type))
        view->SetHoverState(isHovered);
}

Vector2 SouvenirTrayView::GetReticuleForCurrentSouvenir() const {
    const SouvenirPlacingView* view = ViewOf(m_SouvenirBeingPlaced);
    return view ? view->ReticulePos() : Vector2();
}

Vector2 SouvenirTrayView::GetCurrentSouvenirIconPos() const {
    const SouvenirPlacingView* view = ViewOf(m_SouvenirBeingPlaced);
    return view ? view->IconPos() : Vector2();
}

SceneObject SouvenirTrayView::GetRectForCurrentSouvenir() const {
    const SouvenirPlacingView* view = ViewOf(m_SouvenirBeingPlaced);
    return view ? view->Object() : SceneObject();
}

} // namespace Corvanta
