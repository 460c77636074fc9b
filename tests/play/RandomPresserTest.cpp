#include "app/settings/SettingsManager.h"
#include "engine/automation/Targets.h"
#include "rules/state/RandomNumberGenerator.h"
#include "support/SoakPlan.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using RandomPresser = AppTest;

/// Where to press. A soak sets CORVANTA_SOAK_EDITION; the test alone presses in the desktop edition.
struct Where {
    Edition Program = Edition::Desktop();
    std::string Menu = "MainMenu";

    static Where FromEnvironment() {
        const char* setting = std::getenv("CORVANTA_SOAK_EDITION");
        const std::string edition = setting ? setting : "";
        if (edition == "companion")
            return {Edition::Companion(), "CompanionAppMainMenu"};
        return {edition == "controller" ? Edition::Controller() : Edition::Desktop()};
    }
};

/// Presses whatever the screen offers, now and then the back key, from the main menu of a first run on:
/// through the menus, lobbies and games. Every screen must offer a way on, and nothing may go wrong.
TEST_F(RandomPresser, AlwaysFindsAWayOnAndNeverMakesAMistake) {
    constexpr int kFramesToWaitForAWayOut = 600;
    const SoakPlan plan = SoakPlan::FromEnvironment(5000, 2027);
    const Where where = Where::FromEnvironment();
    LaunchToMenus(where.Program);
    PassTheFirstRun(where.Menu);
    Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    RandomNumberGenerator chance(int(plan.Seed));
    int presses = 0;
    while (!plan.IsDone(presses)) {
        // A gamepad has no pointer to aim, and always has its buttons: only what they do can go wrong.
        if (where.Program.IsVlwUseController) {
            using enum GamepadButton;
            constexpr GamepadButton kButtons[] = {DpadUp, DpadDown, DpadLeft, DpadRight, South,
                                                  South,  South,    East,     West,      Start};
            if (User.CurrentScreen() == "AgeGate") {
                PassTheFirstRun(where.Menu);
                continue;
            }
            User.Pad(User.CurrentScreen() == "QuitPopup" ? East
                                                         : kButtons[chance.Range(0, std::size(kButtons))]);
            ++presses;
            fmt::print("SCREEN {0}\n", User.CurrentScreen());
            Step(chance.Range(1, 30));
            continue;
        }
        std::vector<Target> targets = FindTargets();
        for (int waited = 0; targets.empty() && waited < kFramesToWaitForAWayOut; waited += 10) {
            Step(10);
            targets = FindTargets();
        }
        ASSERT_FALSE(targets.empty()) << "No way out of " << User.CurrentScreen() << " after " << presses;
        // A birthday is not found by chance. Without the age check's answer it is asked again, after a game.
        if (User.CurrentScreen() == "AgeGate") {
            PassTheFirstRun(where.Menu);
            continue;
        }
        // Leaving the program would end the run.
        if (User.CurrentScreen() == "QuitPopup" || chance.Range(0, 12) == 0) {
            User.Key("Escape");
        } else {
            const Target& target = targets.at(chance.Range(0, int(targets.size())));
            User.Click(target.Bounds.Centre());
        }
        ++presses;
        fmt::print("SCREEN {0}\n", User.CurrentScreen());
        Step(chance.Range(1, 30));
    }
}

} // namespace
} // namespace Corvanta
