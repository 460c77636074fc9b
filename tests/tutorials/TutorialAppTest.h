#pragma once

#include "core/data/Json.h"
#include "support/engine/ScreenPictures.h"
#include "support/game/AppTest.h"
#include "tutorials/FTUEStorage.h"

#include <filesystem>

namespace Corvanta {

/// The whole application from an empty data folder, with every tutorial as a newcomer finds it.
class TutorialAppTest : public AppTest {
protected:
    TutorialAppTest() { SkipsTutorials = false; }

    GameTutorial Record(std::string_view mapId) {
        return Get<FTUEStorage>().GetTutorialForMap(mapId).value();
    }

    /// Through the first screens to the main menu, Play, and Yes to the offer of the tutorial.
    void AcceptTheTutorialFromPlay(Edition edition = Edition::Desktop()) {
        Launch(edition);
        ASSERT_NO_FATAL_FAILURE(PassTheFirstRun());
        User.Press("PlayButton");
        ASSERT_TRUE(Reaches("FTUEPopup"));
        User.Press("ConfirmButton1");
        ASSERT_TRUE(StepUntil([] { return SceneNames().back() == "GameScene"; }));
    }

    /// A picture of the screen, kept only where a person asks for the pictures.
    static void Picture(std::string_view name) { KeepPicture("tutorial-" + std::string(name)); }
};

} // namespace Corvanta
