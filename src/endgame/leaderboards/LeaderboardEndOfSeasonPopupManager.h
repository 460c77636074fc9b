#pragma once

#include "core/async/Task.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// The Hall of Fame's stars told one after another: the total before the season, then the season's own,
/// then the new total, each after a pause.
class LeaderboardEndOfSeasonPopupManager : public Component {
public:
    /// A number to show, under its binding id.
    struct FieldValue {
        FieldValue(std::string name, int value) : Name(std::move(name)), Value(value) {}

        std::string Name;
        int Value;
    };

    /// Shows `before` at once, `season` after the first pause and `after` after the second.
    void RunStarDeductionAndAdditionAnimation(BindingManager& ui, FieldValue before, FieldValue season,
                                              FieldValue after);

    float InitialPauseTimeSeconds = 3;
    float DeductionTimeSeconds = 1;
    float SecondaryPauseTimeSeconds = 3;
    float StarAddTimeSeconds = 1;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Task<> Reveal(Weak<BindingManager> ui, FieldValue before, FieldValue season, FieldValue after);
};

} // namespace Corvanta
