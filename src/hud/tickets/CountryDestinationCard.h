#pragma once

#include "engine/motion/Animator.h"
#include "hud/tickets/DestinationCardView.h"

namespace Corvanta {

/// A ticket from a city to any of several countries, each with a score of its own. Delays are milliseconds.
class CountryDestinationCard : public DestinationCardView {
public:
    virtual void ShowArrowForCountry(const std::string& country, int delay);
    void ShowArrows(bool show) { Show("ArrowsParent", show); }
    void HighlightCountry(const std::string& country, int delay);
    void ShowCompletionTickForCountry(const std::string& country, bool isComplete, int delay);
    /// Shows the country that was the best before, and then moves on to the better one.
    Task<> SwitchCountrySequence(DestinationCardInstantiationData data);

protected:
    void ReadFields(const Fields& fields) override;
    void SetTypedData() override { SetCountryData(); }
    void SetTypedVisuals(const DestinationCardInstantiationData& data) override;

    void SetCountryData();
    void TriggerAfter(int delay, std::string trigger);

private:
    Task<> RunAfter(int delay, Action action);

    Weak<Animator> m_Animator;
};

} // namespace Corvanta
