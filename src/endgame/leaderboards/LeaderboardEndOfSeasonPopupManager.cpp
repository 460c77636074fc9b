/*
 * Shows three numbers in turn on a bound UI: the first at once, the other two after a pause each.
 * The public call starts the coroutine and returns without waiting for its end. The pauses come
 * from the component's fields, which ReadFields can replace.
 */
#include "endgame/leaderboards/LeaderboardEndOfSeasonPopupManager.h"

#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(LeaderboardEndOfSeasonPopupManager)

namespace {

void Show(BindingManager& ui, const LeaderboardEndOfSeasonPopupManager::FieldValue& field) {
    ui.SetTextField(field.Name, LeaderboardUtils::NumberToText(field.Value));
}

} // namespace

void LeaderboardEndOfSeasonPopupManager::ReadFields(const Fields& fields) {
    fields.Read("initialPauseTimeSeconds", InitialPauseTimeSeconds);
    fields.Read("deductionTimeSeconds", DeductionTimeSeconds);
    fields.Read("secondaryPauseTimeSeconds", SecondaryPauseTimeSeconds);
    fields.Read("starAddTimeSeconds", StarAddTimeSeconds);
}

void LeaderboardEndOfSeasonPopupManager::RunStarDeductionAndAdditionAnimation(BindingManager& ui,
                                                                              FieldValue before,
                                                                              FieldValue season,
                                                                              FieldValue after) {
    // The values are moved in, since the reveal outlives this call; the UI is held weakly because
    // it can go away meanwhile.
    Reveal(Weak(&ui), std::move(before), std::move(season), std::move(after));
}

Task<> LeaderboardEndOfSeasonPopupManager::Reveal(Weak<BindingManager> ui, FieldValue before,
                                                  FieldValue season, FieldValue after) {
    Show(*ui, before);
    for (const auto& [pause, field] :
         {std::pair(InitialPauseTimeSeconds, &season), std::pair(SecondaryPauseTimeSeconds, &after)}) {
        // Frame times are added up after each frame, so a pause of 0 shows the number at once. The
        // UI is tested after every wait, before it is used again.
        for (float waited = 0; waited < pause; waited += Time::DeltaTime()) {
            co_await NextFrame();
            if (!ui)
                co_return;
        }
        Show(*ui, *field);
    }
}

} // namespace Corvanta
