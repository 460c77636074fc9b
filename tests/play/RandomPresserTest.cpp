#include "app/settings/SettingsManager.h"
#include "engine/automation/Targets.h"
#include "rules/state/RandomNumberGenerator.h"
#include "support/game/AppTest.h"

#include <chrono>

namespace Corvanta {
namespace {

using RandomPresser = AppTest;

/// How long to press, and where. A soak sets these; the test alone makes 5,000 presses in the desktop
/// edition.
struct PressingPlan {
    Edition Where = Edition::Desktop();
    std::string Menu = "MainMenu";
    int Seed = 2027;
    int Presses = 5000;
    std::optional<std::chrono::steady_clock::time_point> Until;

    static PressingPlan FromEnvironment() {
        PressingPlan plan;
        const auto setting = [](const char* name) {
            return std::string(std::getenv(name) ? std::getenv(name) : "");
        };
        if (const std::string edition = setting("CORVANTA_SOAK_EDITION"); edition == "companion")
            plan.Where = Edition::Companion(), plan.Menu = "CompanionAppMainMenu";
        else if (edition == "controller")
            plan.Where = Edition::Controller();
        if (const std::string seed = setting("CORVANTA_SOAK_SEED"); !seed.empty())
            plan.Seed = std::stoi(seed);
        if (const std::string minutes = setting("CORVANTA_SOAK_MINUTES"); !minutes.empty()) {
            plan.Presses = std::numeric_limits<int>::max();
            plan.Until = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double, std::ratio<60>>(std::stod(minutes)));
        }
        return plan;
    }

    bool IsDone(int presses) const {
        return presses >= Presses || (Until && std::chrono::steady_clock::now() >= *Until);
    }
};

/// Presses whatever the screen offers, now and then the back key, from the main menu of a first run on:
/// through the menus, lobbies and games. Every screen must offer a way on, and nothing may go wrong.
TEST_F(RandomPresser, AlwaysFindsAWayOnAndNeverMakesAMistake) {
    constexpr int kFramesToWaitForAWayOut = 600;
    const PressingPlan plan = PressingPlan::FromEnvironment();
    LaunchToMenus(plan.Where);
    PassTheFirstRun(plan.Menu);
    Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    RandomNumberGenerator chance(plan.Seed);
    int presses = 0;
    while (!plan.IsDone(presses)) {
        // A gamepad has no pointer to aim, and always has its buttons: only what they do can go wrong.
        if (plan.Where.IsVlwUseController) {
            using enum GamepadButton;
            constexpr GamepadButton kButtons[] = {DpadUp, DpadDown, DpadLeft, DpadRight, South,
                                                  South,  South,    East,     West,      Start};
            if (User.CurrentScreen() == "AgeGate") {
                PassTheFirstRun(plan.Menu);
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
            PassTheFirstRun(plan.Menu);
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
