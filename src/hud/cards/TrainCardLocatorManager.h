#pragma once

#include "hud/cards/TrainCardLocator.h"
#include "rules/TrainColourType.h"

namespace Corvanta {

class AttachSplineToUI;

/// Lays a hand's places out along its arc, centred: the combined cards first, then the colours in order.
///
/// Field: `spline`.
class TrainCardLocatorManager : public Component {
public:
    static constexpr float kMaxCardSpacingPercent = 0.075f;
    /// In the arc's units, how much of each stack shows beside the next while the arc has room: its count
    /// badge whole, which is more than a finger needs. A short arc, as on a phone held upright, spreads its
    /// stacks wider to keep it, and only a hand of more stacks than that leaves room for overlaps them more.
    static constexpr float kLeastCardStep = 104;

    /// Removes the colours' locators, but not that of the combined cards.
    void Reset();
    TrainCardLocator* GetLocator(TrainColourType colour) const;
    TrainCardLocator& AddLocator(TrainColourType colour);
    /// Throws if the colour has none.
    void RemoveLocator(TrainColourType colour);
    TrainCardLocator& AddCombineLocator();
    void RemoveCombineLocator();
    void Rebuild();

protected:
    void ReadFields(const Fields& fields) override;
    void Update() override { Rebuild(); }

private:
    TrainCardLocator& CreateLocator(std::string_view name) const;

    Weak<AttachSplineToUI> m_Spline;
    std::map<TrainColourType, Weak<TrainCardLocator>> m_CardLocators;
    Weak<TrainCardLocator> m_CombineCardLocator;
};

} // namespace Corvanta
