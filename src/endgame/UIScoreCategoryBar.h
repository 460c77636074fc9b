#pragma once

#include "rules/scoring/PlayerPointsTally.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// The three bars of a player's score strip, on a scale that all strips share.
class UIScoreCategoryBar : public Component {
public:
    using Tallies = OrderedMap<PlayerIdType, PlayerPointsTally>;
    static constexpr float MinBarFillAmountPerc = 0.05f;

    /// A full bar lies some way above the best score, so that its length does not give the result away.
    void CalculateBarFillAmountPerPoint(const Tallies& tallies, BindingManager& strip);
    void SetPointsBarSize(BindingManager& strip, ScoreBarCategory category, int points) const {
        SetPointsBarSize(strip, BarNameForCategory(category), points);
    }
    void SetPointsBarSize(BindingManager& strip, std::string_view barName, int points) const;
    /// Once the strip has settled, measures it again and sets all three bars.
    void RunRoutineForFinalBarSize(BindingManager& strip, const Tallies& tallies, PlayerIdType seat) {
        StartRoutine(RunFixedPointRoutine(&strip, tallies, seat));
    }

    static std::string BarNameForCategory(ScoreBarCategory category);

private:
    Task<> RunFixedPointRoutine(Weak<BindingManager> strip, Tallies tallies, PlayerIdType seat);

    float m_BarMaxPoints = 0, m_BarFillAmountPerPoint = 0;
};

} // namespace Corvanta
