/*
 * Lays a slot for each carriage of a track, restyles those slots to show the cost, and drives the
 * halo around them. LayTrack comes before ShowCost, which changes only slots already made. The
 * halo's state is kept in the object's properties, not in fields. It is switched through
 * ShowSelector, which keeps the carried trains in step, and a running claim pulse holds off
 * SetSelected.
 */
#include "board/RouteView.h"

#include "core/data/Lists.h"
#include "engine/board/Collider.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {
namespace {

constexpr float kPulseOpacity = 0.5f;

bool IsFerry(SpecialTrackType kind) {
    return kind == SpecialTrackType::Ferry || kind == SpecialTrackType::FerrySub3ForLoco;
}

std::string SlotShape(SpecialTrackType kind, bool isMarked) {
    if (IsFerry(kind))
        return isMarked ? "FerryLoco" : "Ferry";
    // A tunnel has one look, marked or not. For the kinds that remain, a mark gives the Mountain
    // shape, even on an ordinary track.
    if (kind == SpecialTrackType::Tunnel)
        return "Tunnel";
    return isMarked ? "Mountain" : "Plain";
}

std::string SlotSprite(SpecialTrackType kind, bool isMarked, std::string_view colour) {
    return fmt::format("Track_{0}_{1}", SlotShape(kind, isMarked), colour);
}

/// "track_a_b_red" is "Red".
std::string ColourInName(const std::string& trackName) {
    const std::string colour = Strings::Split(trackName, "_").at(3);
    return Strings::ToUpper(colour.substr(0, 1)) + colour.substr(1);
}

/// The distance to the further of a slot's neighbours.
float PitchAt(const std::vector<BoardPose>& locators, int index) {
    // An end slot has one neighbour to measure. A lone slot has none, which gives 0 and leaves
    // LayTrack with the slot's own length.
    float pitch = 0;
    for (const int neighbour : {index - 1, index + 1})
        if (neighbour >= 0 && neighbour < Count(locators))
            pitch = std::max(pitch, glm::distance(locators[index].Position, locators[neighbour].Position));
    return pitch;
}

} // namespace

CORVANTA_COMPONENT(RouteView)

void RouteView::ReadFields(const Fields& fields) {
    fields.Require("slotTemplate", m_SlotTemplate);
}

void RouteView::LayTrack(const BoardTrack& track, BoardPoint slotSize) {
    Object().SetName(track.Name);
    // A slot heading of 30 becomes 210, wrapped to -150 for the carriage; the remainder by 180
    // below turns that back to 30 for the slot.
    m_Locators = Transform(track.Slots, [](const BoardSlot& slot) {
        return BoardPose{BoardSpace::PointOf(slot.Position), DeltaAngle(0, slot.Heading + 180)};
    });
    for (int i = 0; i < Count(m_Locators); ++i) {
        const SceneObject slot = m_Slots.emplace_back(m_SlotTemplate.Instantiate(Object()));
        slot.SetProperty("sprite", SlotSprite(track.Kind, false, ColourInName(track.Name)));
        slot.SetSize(Vector2(slotSize.X, slotSize.Z) * BoardSpace::kScale);

        // A slot is the same from either end, so it is turned to show its symbol upright.
        BoardSpace::Place(slot, {m_Locators[i].Position, std::remainder(m_Locators[i].Heading, 180.0f)});
        // With slots 2 long and 2.5 apart the collider is 2.5 long, so that neighbours meet and a
        // click between them still lands.
        const float length = std::max(slotSize.X, PitchAt(m_Locators, i));
        slot.GetComponent<Collider>()->SetRectangle(Vector2(length, slotSize.Z) * BoardSpace::kScale);
    }
}

void RouteView::ShowCost(const RouteRawData& row, RouteTrackType track) {
    const int marked = IsFerry(row.TrackType) ? row.LocoCount : row.GetDiscardCount(track);
    // Centres the marks: 2 among 6 slots fall on indices 2 and 3. An odd remainder is rounded
    // down, so 2 among 5 fall on 1 and 2.
    const int firstMarked = (Count(m_Slots) - marked) / 2;
    for (int i = 0; i < Count(m_Slots); ++i) {
        const bool isMarked = i >= firstMarked && i < firstMarked + marked;
        m_Slots[i].SetProperty("sprite",
                               SlotSprite(row.TrackType, isMarked, ToString(row.GetTrackColour(track))));
    }
}

void RouteView::ShowSelector(bool isShow) {
    Object().SetProperty("selected", isShow);
    if (m_Trains)
        for (const SceneObject& train : m_Trains.Children())
            train.SetProperty("overHalo", isShow);
}

void RouteView::Carry(SceneObject trains) {
    m_Trains = trains;
    // Passes the present halo state to the new trains, which would otherwise wait for the
    // selector's next change.
    ShowSelector(IsSelectorShown());
}

void RouteView::SetHighlightedIndicator(bool isShow) {
    SetSelected(false);
    Object().SetProperty("highlighted", isShow);
}

void RouteView::SetSelected(bool isShow) {
    if (!m_ClaimPulse.IsActive())
        ShowSelector(isShow);
}

void RouteView::SetMandalaHighlight(bool isShow) {
    Object().SetProperty("mandala", isShow);
    SetSelected(isShow);
}

void RouteView::PlayClaimAnimation(float duration, int loops) {
    m_ClaimPulse.Kill();
    ShowSelector(true);
    Object().SetProperty("selectorOpacity", 0.0f);
    m_ClaimPulse = Tweens::Property(Object(), "selectorOpacity", kPulseOpacity, duration)
                       .SetLoops(loops, LoopType::Yoyo)
                       .OnComplete([this] {
                           // Back to the halo's own opacity, so that a later selection or mandala shows
                           // it as bright as on a track that was never claimed.
                           Object().SetProperty("selectorOpacity", 1.0f);
                           // Called directly because SetSelected does nothing while the pulse
                           // counts as active. The halo ends hidden, even if the track was
                           // selected before the claim.
                           ShowSelector(false);
                       });
}

void RouteView::OnPointerClick(const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        Invoke(OnRouteClicked, Object().Name(), event);
}

} // namespace Corvanta
