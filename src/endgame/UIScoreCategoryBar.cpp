/*
 * Sizes the bars of one score strip on a scale taken from all the tallies and the width of the
 * strip's container. That scale is kept in two fields which the sizing reads, so it has to be
 * worked out first. The final routine does both after a pause.
 */
#include "endgame/UIScoreCategoryBar.h"

#include "core/async/Wait.h"
#include "core/data/Lists.h"

namespace Corvanta {
namespace {

constexpr float kSettlingTime = 0.5f;

int TicketLosses(const PlayerPointsTally& tally) {
    return std::abs(Sum(tally.Points, [](const auto& line) {
        return line->Source == EndGamePoints::PointsSource::UncompletedTickets ? line->Change : 0;
    }));
}

} // namespace

CORVANTA_COMPONENT(UIScoreCategoryBar)

void UIScoreCategoryBar::CalculateBarFillAmountPerPoint(const Tallies& tallies, BindingManager& strip) {
    int top = 0, sum = 0;
    for (const auto& [seat, tally] : tallies) {
        top = std::max(top, tally.GetPointTotal() + TicketLosses(tally));
        sum += tally.GetPointTotal();
    }
    // With a best of 120 and a sum of 200 the factor is 1.1 + 20/100 = 1.3, so a full bar stands
    // for 156 points.
    m_BarMaxPoints = float(top) * (1.1f + float(sum % 30) / 100);
    m_BarFillAmountPerPoint = top > 0 ? strip.GetObject("CounterBarContainer").Size().x / m_BarMaxPoints : 0;
}

void UIScoreCategoryBar::SetPointsBarSize(BindingManager& strip, std::string_view barName, int points) const {
    // The product is the container's width again. One point or more gets at least 5% of it; zero
    // or less gets none.
    const float full = m_BarFillAmountPerPoint * m_BarMaxPoints,
                least = points < 1 ? 0 : full * MinBarFillAmountPerc;
    const SceneObject bar = strip.GetObject(barName);
    bar.SetSize({std::clamp(m_BarFillAmountPerPoint * float(points), least, full), bar.Size().y});
}

std::string UIScoreCategoryBar::BarNameForCategory(ScoreBarCategory category) {
    if (!Contains(EnumValues<ScoreBarCategory>(), category))
        throw std::invalid_argument(fmt::format("Invalid ScoreBarCategory {0}", category));
    return "BarFill" + ToString(category);
}

// The tallies come by value because the routine outlives the call that starts it.
Task<> UIScoreCategoryBar::RunFixedPointRoutine(Weak<BindingManager> strip, Tallies tallies,
                                                PlayerIdType seat) {
    co_await WaitForSeconds(kSettlingTime);
    CalculateBarFillAmountPerPoint(tallies, *strip);
    for (const ScoreBarCategory category : EnumValues<ScoreBarCategory>())
        SetPointsBarSize(*strip, category, tallies.at(seat).GetScoreForCategory(category));
}

} // namespace Corvanta
