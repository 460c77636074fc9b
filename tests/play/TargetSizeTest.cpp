#include "engine/automation/Targets.h"
#include "engine/input/Pointer.h"
#include "hud/menus/PauseMenuView.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameViewManager.h"
#include "support/game/ScriptedPlayer.h"

namespace Corvanta {
namespace {

/// The least that a finger hits without aiming, in window pixels at 1920 by 1080, in each direction.
constexpr float kSmallestTarget = 44;

/// Every target of the main screens, as a person meets them from the first run to their turn at the table.
class TargetSizes : public AppTest {
protected:
    /// Each target of the screen on show that is too small, or whose middle does not reach it, as
    /// "screen: id [w x h]".
    std::vector<std::string> Audit() {
        Step(60);
        std::vector<std::string> faults;
        const std::string screen = User.CurrentScreen();
        // The look takes one picture of the scene's order of hits and probes it; it must answer as the
        // pointer's own search does, everywhere.
        const HitTest::Frozen frozen;
        for (float y = 5; y < 1080; y += 30)
            for (float x = 5; x < 1920; x += 30)
                if (frozen.Topmost({x, y}) != HitTest::Topmost({x, y}))
                    faults.push_back(fmt::format("{0}: a frozen search differs at {1}, {2}", screen, x, y));
        for (const Target& target : FindTargets()) {
            // The board's routes and cities grow as the camera zooms in; they are looked at apart.
            if (target.Kind == "route" || target.Kind == "city")
                continue;
            const Vector2 size = target.Bounds.Size();
            const bool isReached = HitTest::Reaches(target.Bounds.Centre(), target.Object);
            if (size.x < kSmallestTarget || size.y < kSmallestTarget || !isReached)
                faults.push_back(fmt::format("{0}: {1} [{2} x {3}]{4}", screen, target.Id, size.x, size.y,
                                             isReached ? "" : " not reached"));
        }
        return faults;
    }

    [[nodiscard]] bool Reaches(const std::string& screen) {
        return StepUntil([&] { return User.CurrentScreen() == screen; }, 30);
    }
};

TEST_F(TargetSizes, EveryTargetOfTheMainScreensIsLargeEnoughAndTakesAPressAtItsMiddle) {
    Launch();
    ASSERT_TRUE(ReachesMenus());
    std::vector<std::string> faults;
    const auto audit = [&] { Append(faults, Audit()); };
    ASSERT_TRUE(Reaches("AgeGate"));
    audit();
    PassTheFirstRun();
    audit();
    User.Press("SettingsButton");
    ASSERT_TRUE(Reaches("SettingsMenu"));
    audit();
    User.Key("Escape");
    ASSERT_TRUE(Reaches("MainMenu"));
    User.Press("PlayButton");
    ASSERT_TRUE(Reaches("PlayMenu"));
    audit();
    User.Press("SinglePlayerButton");
    ASSERT_TRUE(Reaches("SelectMapMenu"));
    audit();
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("Seat1/EditPlayerButton").has_value(); }));
    audit();
    User.Press("Seat1/EditPlayerButton");
    ASSERT_TRUE(Reaches("PlayerCustomisation"));
    for (const char* tab :
         {"ColorsTabButton", "CharactersTabButton", "LocomotivesTabButton", "CarriagesTabButton"}) {
        User.Press(tab);
        audit();
    }
    User.Press("ConfirmButton");
    ASSERT_TRUE(Reaches("GameLobbyUIMenu"));
    ASSERT_TRUE(StepUntil([&] { return User.FindTarget("ConfirmButton").has_value(); }));
    User.Press("ConfirmButton");

    ScriptedPlayer player(*this, User, 3);
    ASSERT_TRUE(StepUntil(
        [&] {
            if (SceneNames().back() == "GameScene" &&
                Get<GameViewManager>().CurrentViewState() == GameViewStateType::ChooseInitialCards &&
                User.FindTarget("ConfirmButton"))
                return true;
            return false;
        },
        120));
    audit();
    ASSERT_TRUE(StepUntil(
        [&] {
            const auto& views = Get<GameViewManager>();
            if (views.CurrentViewState() == GameViewStateType::MakeMove && !views.IsBusy() &&
                Get<LocalPlayerManager>().IsLocalPlayer(Get<GameState>().CurrentPlayer()))
                return true;
            player.Act();
            return false;
        },
        240));
    Step(120);
    audit();
    User.Press("SettingsButton");
    ASSERT_TRUE(StepUntil([&] { return Get<PauseMenuView>().IsPauseMenuOpen(); }));
    audit();
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

} // namespace
} // namespace Corvanta
