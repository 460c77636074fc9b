#include "core/data/Lists.h"
#include "engine/automation/Targets.h"
#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "support/game/AppTest.h"

#include <filesystem>

namespace Corvanta {
namespace {

/// The least that a finger hits without aiming, in the phone's own pixels, in each direction.
constexpr float kSmallestTarget = 44;
constexpr glm::ivec2 kPhone{720, 1280};

/// The phone edition on an upright phone, from the first run to joining a table and its settings.
class PhoneTargetSizes : public AppTest {
protected:
    void LaunchUpright() {
        App.reset();
        App.emplace(AppOptions{.Edition = Edition::Companion(),
                               .DataFolder = DataFolder.Path,
                               .WindowSize = kPhone,
                               .IsHeadless = true});
        SkipUnpromptedTutorials();
    }

    /// Each target of the screen on show that is too small, or whose middle does not reach it, as
    /// "screen: id [w x h]", or one that is not wholly on the screen. The screen is kept as a picture for a
    /// person to look at.
    std::vector<std::string> Audit(const std::string& picture) {
        Step(60);
        const auto folder = std::filesystem::temp_directory_path() / "corvanta-pictures";
        std::filesystem::create_directories(folder);
        Screen::SavePicture(folder / ("phone-" + picture + ".png"));
        std::vector<std::string> faults;
        const std::string screen = User.CurrentScreen();
        for (const Target& target : FindTargets()) {
            const Vector2 size = target.Bounds.Size();
            const bool isReached = HitTest::Reaches(target.Bounds.Centre(), target.Object);
            const bool isOnScreen = target.Bounds.Min.x >= 0 && target.Bounds.Min.y >= 0 &&
                                    target.Bounds.Max.x <= kPhone.x && target.Bounds.Max.y <= kPhone.y;
            if (size.x < kSmallestTarget || size.y < kSmallestTarget || !isReached || !isOnScreen)
                faults.push_back(fmt::format("{0}: {1} [{2} x {3}]{4}{5}", screen, target.Id, size.x, size.y,
                                             isReached ? "" : " not reached",
                                             isOnScreen ? "" : " off screen"));
        }
        return faults;
    }
};

TEST_F(PhoneTargetSizes, EveryTargetOfTheMainScreensIsLargeEnoughAndTakesAPressAtItsMiddle) {
    LaunchUpright();
    ASSERT_TRUE(ReachesMenus());
    ASSERT_EQ(Screen::Width(), kPhone.x);
    ASSERT_EQ(Screen::Height(), kPhone.y);
    std::vector<std::string> faults;
    const auto audit = [&](const std::string& picture) { Append(faults, Audit(picture)); };
    ASSERT_TRUE(Reaches("AgeGate"));
    audit("age");
    ASSERT_NO_FATAL_FAILURE(PassTheAgeGate());
    audit("terms");
    User.Press("TermsToggle");
    User.Press("PrivacyToggle");
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("CompanionAppMainMenu")) << User.CurrentScreen();
    audit("menu");

    User.Press("SettingsButton");
    ASSERT_TRUE(Reaches("SettingsMenu"));
    audit("settings");
    std::vector<std::string> tabs;
    for (const Target& target : FindTargets())
        if (target.Id.ends_with("Tab"))
            tabs.push_back(target.Id);
    for (const std::string& tab : tabs) {
        User.Press(tab);
        audit("settings-" + tab);
    }
    User.Key("Escape");
    ASSERT_TRUE(Reaches("CompanionAppMainMenu"));

    User.Press("JoinGameButton");
    ASSERT_TRUE(Reaches("CompanionAppEnterRoomCode"));
    audit("join");
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace
} // namespace Corvanta
