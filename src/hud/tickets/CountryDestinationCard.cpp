#include "hud/tickets/CountryDestinationCard.h"

#include "core/async/Wait.h"
#include "engine/scene/Fields.h"
#include "rules/content/map/DestinationCardData.h"

namespace Corvanta {

CORVANTA_COMPONENT(CountryDestinationCard)

constexpr float kSkipSpeed = 100;
constexpr int kPreviousCountryMillis = 500;
const std::string kArrowsLayer = "CountryToCountryArrows";

static Task<> WaitMillis(double millis) {
    return Delay(TimeSpan::FromSeconds(millis / 1000));
}

void CountryDestinationCard::ReadFields(const Fields& fields) {
    DestinationCardView::ReadFields(fields);
    m_Animator = Object().GetComponent<Animator>();
}

void CountryDestinationCard::SetCountryData() {
    const auto countries = m_CardData->Countries();
    for (size_t i = 0; i < countries.size(); ++i)
        m_BindingManager->SetTextField("ScoreText" + countries[i],
                                       std::to_string(m_CardData->PointsArray.at(i)));
}

void CountryDestinationCard::SetTypedVisuals(const DestinationCardInstantiationData& data) {
    m_Animator->SetSpeed(data.SkipAnimation ? kSkipSpeed : 1);
    const std::string& country = data.ConnectedCountry;
    if (country.empty())
        return;

    if (data.ShowIncompleteCross) {
        Show("FailedScoreBackground" + country, true);
        ShowArrows(false);
    } else if (data.IsFirstCountryCompletion()) {
        HighlightCountry(country, data.AnimationDelayMillis);
        ShowArrowForCountry(country, data.AnimationDelayMillis);
        ShowCompletionTickForCountry(country, !data.ShowCompletionTick, data.AnimationDelayMillis);
    } else {
        SwitchCountrySequence(data);
    }
}

Task<> CountryDestinationCard::SwitchCountrySequence(DestinationCardInstantiationData data) {
    m_Animator->SetSpeed(kSkipSpeed);
    HighlightCountry(data.PreviousConnectedCountry, 0);
    ShowCompletionTickForCountry(data.PreviousConnectedCountry, true, 0);
    ShowArrowForCountry(data.PreviousConnectedCountry, 0);
    co_await WaitMillis(kPreviousCountryMillis);

    m_Animator->SetSpeed(data.SkipAnimation ? kSkipSpeed : 1);
    ShowArrowForCountry(data.ConnectedCountry, data.AnimationDelayMillis);
    const float arrowSeconds = m_Animator->LengthOf(m_Animator->CurrentState(kArrowsLayer)).value_or(0);
    co_await WaitMillis(data.AnimationDelayMillis + 1000.0 * arrowSeconds);

    HighlightCountry(data.ConnectedCountry, 0);
    ShowCompletionTickForCountry(data.PreviousConnectedCountry, false, 0);
    ShowCompletionTickForCountry(data.ConnectedCountry, true, 0);
}

Task<> CountryDestinationCard::RunAfter(int delay, Action action) {
    co_await WaitMillis(delay);
    action();
}

void CountryDestinationCard::TriggerAfter(int delay, std::string trigger) {
    RunAfter(delay, [=, this] { m_Animator->SetTrigger(trigger); });
}

void CountryDestinationCard::HighlightCountry(const std::string& country, int delay) {
    TriggerAfter(delay, "Highlight" + country);
}

void CountryDestinationCard::ShowArrowForCountry(const std::string& country, int delay) {
    TriggerAfter(delay, country + "Arrow");
}

void CountryDestinationCard::ShowCompletionTickForCountry(const std::string& country, bool isComplete,
                                                          int delay) {
    RunAfter(delay, [=, this] { Show(country + "Tick", isComplete); });
}

} // namespace Corvanta
