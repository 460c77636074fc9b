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
    /// In the arc's units, how much of each stack shows beside the next at the least, as a finger needs; a
    /// short arc, as on a phone held upright, spreads its stacks wider to keep it.
    static constexpr float kLeastCardStep = 56;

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
