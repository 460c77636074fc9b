#pragma once

#include "board/BoardSpace.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/ITarget.h"

namespace Corvanta {

/// One track of a route. Its object is named after the track, and has a slot for each carriage.
class RouteView : public Component, public IPointerHandler, public ITarget {
public:
    std::function<void(std::string colliderId, const PointerEvent&)> OnRouteClicked;

    /// Makes the slots, whose colliders also cover the gaps between them.
    void LayTrack(const BoardTrack& track, BoardPoint slotSize);

    /// Marks as many slots as the track asks for locomotives or extra carriages.
    void ShowCost(const RouteRawData& row, RouteTrackType track);

    /// Where the carriages stand. They face the first, which is the locomotive's.
    const std::vector<BoardPose>& Locators() const { return m_Locators; }
    Vector3 LocatorMidPoint() const { return m_Locators.at(m_Locators.size() / 2).Position; }

    // The selector is a halo around the slots. While the claim pulse runs, it belongs to that alone.
    void SetHighlightedIndicator(bool isShow);
    void SetSelected(bool isShow);
    void SetSelectedEffect(bool isSelected) { SetSelected(isSelected); }
    void SetMandalaHighlight(bool isShow);
    void ShowSelector(bool isShow);
    void PlayClaimAnimation(float duration, int loops);
    bool IsHighlighted() const { return Object().PropertyAs<bool>("highlighted"); }
    bool IsSelectorShown() const { return Object().PropertyAs<bool>("selected"); }

    /// The trains laid on this track, the children of `trains`, lie over its halo: while it shows they are
    /// drawn by themselves rather than printed into the map under it.
    void Carry(SceneObject trains);

    float TrackAlpha() const { return Object().PropertyAs<float>("trackAlpha"); }
    void SetTrackAlpha(float alpha) { Object().SetProperty("trackAlpha", alpha); }

    void OnPointerClick(const PointerEvent& event) override;
    void DescribeTarget(TargetDescription& target) const override { target.Kind = "route"; }

protected:
    void ReadFields(const Fields& fields) override;

private:
    Template m_SlotTemplate;
    std::vector<SceneObject> m_Slots;
    std::vector<BoardPose> m_Locators;
    SceneObject m_Trains;
    Tween m_ClaimPulse;
};

} // namespace Corvanta
