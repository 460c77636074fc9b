#pragma once

#include "app/scenes/SceneLoader.h"
#include "app/startup/CorvantaApp.h"
#include "engine/automation/Automation.h"
#include "frontend/stack/FrontEndViewStateType.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "multiplayer/records/AIPlayerType.h"
#include "multiplayer/records/LobbyEnums.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Corvanta {

namespace UITools {
class BindingManager;
}

/// Runs the whole application, headless and with a data folder of its own. Any recorded mistake fails the
/// test, unless the test takes it.
class AppTest : public testing::Test {
    friend class ScriptedPlayer;

protected:
    AppTest();
    ~AppTest() override;

    /// Ends any earlier run, whose data the new one finds. With no server, nothing answers. `rebind` may
    /// replace project services before the run starts.
    void Launch(Edition edition = Edition::Desktop(), const std::string& serverUrl = "http://127.0.0.1:1",
                std::function<void(Container&)> rebind = {});
    void LaunchToMenus(Edition edition = Edition::Desktop());

    /// From the menus, as the lobby screen would: the other seats go to the computer, or to guests.
    LobbyPtr StartLocalGame(GameModeType mode, int seatCount, const std::string& mapId = "Brennor",
                            AIPlayerType computers = AIPlayerType::Easy);
    void EnterGame(const LobbyPtr& lobby);
    /// Once the game is created, keeps the session's view states off the table, for a test that drives the
    /// views itself. The departure board is skipped and closes.
    void HoldTheTable();

    /// From the first screen of a first run: the birthday in `BirthYear`, the terms, and on to the edition's
    /// menu.
    void PassTheFirstRun(const std::string& menu = "MainMenu");
    /// The first part of it: the birthday, on to the terms.
    void PassTheAgeGate();
    /// The year of the birthday that the first run gives, 14 March of it: a grown-up's unless a test of a
    /// child sets it. The hub takes this date, and asks no other.
    int BirthYear = 1990;
    [[nodiscard]] bool Reaches(const std::string& screen) {
        return StepUntil([&] { return User.CurrentScreen() == screen; });
    }
    /// Presses the button and waits for the screen that it opens.
    [[nodiscard]] bool Opens(std::string_view button, const std::string& screen) {
        User.Press(button);
        return Reaches(screen);
    }
    /// Escape, and the screen that it goes back to.
    [[nodiscard]] bool BacksTo(const std::string& screen) {
        User.Key("Escape");
        return Reaches(screen);
    }
    /// From the main menu, by the play menu's online button or its long-distance one.
    [[nodiscard]] bool OpensOnline(bool isLongDistance = false);
    /// From the main menu through a new online game's map selection, on its first map and its first timer,
    /// to its seats.
    [[nodiscard]] bool OpensSeats(bool isLongDistance = false);
    /// From the main menu, a public table for two: the other seats closed, its lobby's screen.
    [[nodiscard]] bool OpensATableForTwo(bool isLongDistance = false);
    /// Picks the option at that place of a dropdown, as the keyboard does.
    void Choose(std::string_view dropdown, int option);

    void Step(int frames = 1) { App->GetEngine().Step(frames); }
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 20);
    [[nodiscard]] bool ReachesMenus() {
        return StepUntil([] { return SceneNames() == std::vector<std::string>{"FrontEndScene"}; });
    }

    /// From the latest scene's container, and so from any that it can see.
    template <typename T>
    T& Get() {
        const auto scenes = Scenes::Loaded();
        return (scenes.empty() ? App->GetEngine().ProjectContainer() : scenes.back().SceneContainer())
            .Resolve<T>();
    }

    /// The bindings of a menu screen of the latest scene.
    static UITools::BindingManager& ScreenUI(FrontEndViewStateType screen);
    static std::vector<std::string> SceneNames();

    /// Every launch marks the maps whose tutorial was never offered as skipped, so that Play and My Games go
    /// straight on. A test of the tutorials turns this off before it launches.
    bool SkipsTutorials = true;
    /// A bench that measures what is drawn opens a real window instead.
    bool IsHeadless = true;
    /// Called by each launch, once the project's services are bound.
    void SkipUnpromptedTutorials();

    TemporaryFolder DataFolder;
    LogCapture Logged;
    Automation User;
    std::optional<CorvantaApp> App;
};

} // namespace Corvanta
