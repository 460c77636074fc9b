/*
 * Checks the age gate's date lists, the dates it lets through, where it routes accounts that have
 * passed before, and how a date of birth is stored. The fixture binds the gate together with two
 * test screens, so a route can be read from the top of the view stack. The helper's test needs no
 * hub and brings its own storage.
 */
#include "hub/accounts/age/AgeGate.h"

#include "core/time/Clock.h"
#include "engine/widgets/Dropdown.h"
#include "hub/accounts/age/AgeGateUI.h"
#include "hub/accounts/age/LumoraAgeGateHelper.h"
#include "support/hub/HubUITest.h"
#include "ui/bindings/BindingManager.h"

#include <gmock/gmock.h>

namespace Corvanta {
namespace {

using namespace VLW::Hub;
using testing::ElementsAre;

class HubAgeGate : public HubUITest {
protected:
    HubAgeGate() {
        BindHubScreen<AgeGate>(Project());
        BindHubScreen<TestScreen<HubViewStateType::CreateProfile>>(Project());
        BindHubScreen<TestScreen<HubViewStateType::ParentVerificationEmailAddress>>(Project());
        AttachView();
    }

    AgeGate& Push(HubPlayerProfile profile) {
        // The cast to a reference throws if another screen was pushed, so a test cannot go on with
        // the wrong object. The profile is set before the step, so the screen has it when the hub
        // runs on.
        auto& gate = dynamic_cast<AgeGate&>(*Hub.ViewManager()->PushState(HubViewStateType::AgeGate));
        gate.SetHubPlayerProfile(std::move(profile));
        Step();
        return gate;
    }

    // The id must name a bound object that carries a Dropdown, as the results are dereferenced
    // directly.
    Dropdown& List(AgeGate& gate, std::string_view id) {
        return *gate.View()
                    ->Object()
                    .GetComponent<UITools::BindingManager>()
                    ->GetObject(id)
                    .GetComponent<Dropdown>();
    }
};

TEST_F(HubAgeGate, TheListsHoldEveryDayMonthAndYearBackTo1908) {
    AgeGate& gate = Push({.VellowayId = "ada"});
    EXPECT_EQ(List(gate, "daysInput").Options().size(), 31u);
    EXPECT_EQ(List(gate, "daysInput").Options().front(), "01");
    EXPECT_EQ(List(gate, "monthsInput").Options().size(), 12u);
    EXPECT_EQ(List(gate, "monthsInput").Options().at(5), "June");
    const auto& years = List(gate, "yearInput").Options();
    // The years run from the newest down, so an index is the current year minus the wanted one.
    // The test of existing dates counts on this.
    EXPECT_EQ(years.front(), std::to_string(Clock::UtcNow().Year()));
    EXPECT_EQ(years.back(), "1908");
}

// With no date given before, the lists start at a grown-up's: one OK never declares a child.
TEST_F(HubAgeGate, WithoutAnEarlierDateTheListsStartAtAGrownUpsBirthday) {
    AgeGate& gate = Push({.VellowayId = "ada"});
    const Dropdown& years = List(gate, "yearInput");
    // The list's value is an index and not a year, so the year is read from the option it points
    // to.
    const int year = std::stoi(years.Options().at(size_t(years.Value())));
    // Day and month both stand at their first entry, 1 January, so a difference of 18 in the year
    // means 18 full years on every day of the current one.
    EXPECT_LE(year, Clock::UtcNow().Year() - 18);
    EXPECT_EQ(List(gate, "daysInput").Value(), 0);
    EXPECT_EQ(List(gate, "monthsInput").Value(), 0);
}

TEST_F(HubAgeGate, OnlyADateThatExistsGoesOn) {
    AgeGate& gate = Push({.VellowayId = "ada"});
    std::vector<std::string> raised;
    gate.View()->OnOkButtonPressed().Add(
        [&](DateTime date) { raised.push_back(date.ToString("yyyy-MM-dd")); });
    const int year1990 = Clock::UtcNow().Year() - 1990;
    gate.View()->Select(30, 1, year1990); // 31 February
    gate.View()->OnOkButtonPressedCB();
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(Hub.ViewManager()->LumoraPopup().IsOpen());
    EXPECT_EQ(Hub.ViewManager()->LumoraPopup().PopupName(), "LumoraAgeGateInvalidEntry");

    // Indexes count from zero: 13 is the 14th and 5 is June.
    gate.View()->Select(13, 5, year1990);
    gate.View()->OnOkButtonPressedCB();
    EXPECT_THAT(raised, ElementsAre("1990-06-14"));
}

TEST_F(HubAgeGate, AnAccountThatHasPassedBeforeIsRoutedAtOnce) {
    const ChildPermissions waiting{.ChildId = -1, .Permissions = {{"Lumora.AccountCreation", false}}};
    const ChildPermissions allowed{.ChildId = 12, .Permissions = {{"Lumora.AccountCreation", true}}};
    const struct {
        std::optional<ChildPermissions> Child;
        bool IsContinued;
        const char* Top;
    } cases[] = {
        {{}, true, "AgeGate"},
        {allowed, true, "AgeGate"},
        {waiting, false, "ParentVerificationEmailAddress"},
    };
    for (const auto& [child, isContinued, top] : cases) {
        // Without this the gate of the case before would still lie under the new one.
        Hub.ViewManager()->ClearStack();
        AgeGate& gate = Push({.VellowayId = "ada", .HasSeenAgeGate = true, .ChildPermissions = child});
        bool continued = false;
        gate.CheckAgeGateAndRoute([&](HubPlayerProfile) { continued = true; });
        EXPECT_EQ(continued, isContinued) << top;
        EXPECT_EQ(TopType(), top);
    }

    // A new account is asked first.
    Hub.ViewManager()->ClearStack();
    bool continued = false;
    Push({.VellowayId = "bea"}).CheckAgeGateAndRoute([&](HubPlayerProfile) { continued = true; });
    EXPECT_FALSE(continued);
}

TEST(LumoraAgeGateHelper, TheDateOfBirthIsKeptAsAJsonDateAtMidnight) {
    // Outside the fixture there is no store yet, so the test installs one and must reset it at the
    // end, or later tests would find it.
    VLW::Storage::PersistentStorage::Init(std::make_shared<InMemoryStorage>());
    DateTime date;
    EXPECT_FALSE(LumoraAgeGateHelper::TryGetDateOfBirth(date));
    LumoraAgeGateHelper::SetDateOfBirth(DateTime::FromDate(2010, 3, 5, 17, 30));
    // The time of day, 17:30, is cut off, and the quotation marks belong to the stored text
    // because it is a JSON string.
    EXPECT_EQ(PersistentDataManager::GetString(LumoraAgeGateHelper::LUMORA_AGE_GATE_DATE_OF_BIRTH, ""),
              "\"2010-03-05T00:00:00\"");
    ASSERT_TRUE(LumoraAgeGateHelper::TryGetDateOfBirth(date));
    EXPECT_EQ(date, DateTime::FromDate(2010, 3, 5));
    PersistentDataManager::SetString(LumoraAgeGateHelper::LUMORA_AGE_GATE_DATE_OF_BIRTH, "not json");
    EXPECT_FALSE(LumoraAgeGateHelper::TryGetDateOfBirth(date));
    VLW::Storage::PersistentStorage::Reset();
}

} // namespace
} // namespace Corvanta
