#include "app/settings/SettingsManager.h"
#include "engine/automation/Targets.h"
#include "rules/state/RandomNumberGenerator.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using RandomPresser = AppTest;

/// Presses whatever the screen offers, now and then the back key, from the main menu of a first run on:
/// through the menus, lobbies and games. Every screen must offer a way on, and nothing may go wrong.
TEST_F(RandomPresser, AlwaysFindsAWayOnAndNeverMakesAMistake) {
    constexpr int kPresses = 5000, kFramesToWaitForAWayOut = 600;
    LaunchToMenus();
    PassTheFirstRun();
    Get<SettingsManager>().SetGameSpeed(GameAnimationSpeed::Fast);
    RandomNumberGenerator chance(2027);
    int presses = 0;
    while (presses < kPresses) {
        std::vector<Target> targets = FindTargets();
        for (int waited = 0; targets.empty() && waited < kFramesToWaitForAWayOut; waited += 10) {
            Step(10);
            targets = FindTargets();
        }
        ASSERT_FALSE(targets.empty()) << "No way out of " << User.CurrentScreen() << " after " << presses;
        // A birthday is not found by chance. Without the age check's answer it is asked again, after a game.
        if (User.CurrentScreen() == "AgeGate") {
            PassTheFirstRun();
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
