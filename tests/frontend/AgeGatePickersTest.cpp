#include "app/analytics/GDPRManager.h"
#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/text/Localisation.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

/// The date pickers by the pointer alone: a person who never touches the keyboard or the wheel.
class AgeGatePickersTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Launch();
        ASSERT_TRUE(Reaches("AgeGate"));
    }

    Rect Bounds(std::string_view id) { return User.FindTarget(id).value().Bounds; }
    std::string Choice(std::string_view id) { return User.FindTarget(id).value().Text; }

    /// The middle of the line that shows `rows` below the choice (above, when negative); three show.
    Vector2 Line(std::string_view id, int rows) {
        const Rect bounds = Bounds(id);
        return bounds.Centre() - Vector2{0, float(rows) * bounds.Size().y / 3};
    }

    /// Clicks on the value below the choice until `value` is chosen.
    void ClickDownTo(std::string_view id, const std::string& value) {
        for (int click = 0; click < 32 && Choice(id) != value; ++click) {
            User.Click(Line(id, 1));
            Step(30);
        }
        ASSERT_EQ(Choice(id), value);
    }
};

TEST_F(AgeGatePickersTest, AClickOnAValueChoosesItAndTheHeadingsStay) {
    User.Click(Line("DayScroller", 1));
    Step(30);
    EXPECT_EQ(Choice("DayScroller"), "1");
    ClickDownTo("DayScroller", "4");
    User.Click(Line("DayScroller", -1));
    Step(30);
    EXPECT_EQ(Choice("DayScroller"), "3");

    ClickDownTo("MonthScroller", "March");
    User.Click(Line("MonthScroller", 0));
    Step(30);
    EXPECT_EQ(Choice("MonthScroller"), "March");
    const std::vector<std::string> texts = VisibleTexts();
    EXPECT_TRUE(Contains(texts, "Day"));
    EXPECT_TRUE(Contains(texts, "Month"));
}

TEST_F(AgeGatePickersTest, ADragScrollsTheListTheWayTheFingerGoes) {
    const Rect bounds = Bounds("DayScroller");
    const float row = bounds.Size().y / 3;
    // Pulled up by two lines, the list brings the second day to the middle.
    User.Drag(bounds.Centre(), bounds.Centre() + Vector2{0, 2 * row});
    Step(30);
    EXPECT_EQ(Choice("DayScroller"), "2");
    User.Drag(bounds.Centre(), bounds.Centre() - Vector2{0, row});
    Step(30);
    EXPECT_EQ(Choice("DayScroller"), "1");
}

TEST_F(AgeGatePickersTest, ADateOfBirthByClicksAlone) {
    ClickDownTo("DayScroller", "14");
    ClickDownTo("MonthScroller", "March");
    User.Press("YearInputField");
    User.Type("1990");
    ASSERT_TRUE(User.FindTarget("ConfirmButton").value().IsEnabled);
    User.Click(Bounds("ConfirmButton").Centre());
    ASSERT_TRUE(StepUntil([&] { return User.CurrentScreen() != "AgeGate"; }));
    EXPECT_TRUE(Get<GDPRManager>().IsAgeChecked());
}

// A year still to come is kept as typed, and the screen says why OK does not take it, until it is mended.
TEST_F(AgeGatePickersTest, AFutureBirthdayIsKeptAsTypedAndSaidToBeAhead) {
    ClickDownTo("DayScroller", "14");
    ClickDownTo("MonthScroller", "March");
    User.Press("YearInputField");
    User.Type("2030");
    Step(5);
    EXPECT_EQ(User.FindTarget("YearInputField").value().Text, "2030");
    EXPECT_FALSE(User.FindTarget("ConfirmButton").value().IsEnabled);
    const std::string ahead = Localisation::Translate("AgeGate/Error/Future");
    EXPECT_TRUE(Contains(VisibleTexts(), ahead));
    for (int key = 0; key < 4; ++key)
        User.Key("Backspace");
    User.Type("1990");
    Step(5);
    EXPECT_FALSE(Contains(VisibleTexts(), ahead));
    EXPECT_TRUE(User.FindTarget("ConfirmButton").value().IsEnabled);
}

} // namespace
} // namespace Corvanta
