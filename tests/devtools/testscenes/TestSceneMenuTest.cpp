#include "devtools/testscenes/TestSceneMenu.h"

#include "app/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "support/game/AppTest.h"

namespace Corvanta {
namespace {

using testing::Contains;

class TestSceneMenuTest : public AppTest {
protected:
    void SetUp() override {
        LaunchToMenus(Edition::Desktop().ForDevelopment());
        const SceneObject holder = SceneObject::Create("TestSceneMenu");
        Ui = SceneObject::Create("TestSceneUI", holder);
        Ui.SetActive(false);
        Menu = &holder.AddComponent<TestSceneMenu>();
        Menu->m_TestSceneUI = Ui;
        Menu->Construct(Get<SceneLoader>());
        Step(1);
    }

    SceneObject Ui;
    TestSceneMenu* Menu = nullptr;
};

TEST_F(TestSceneMenuTest, ShowsItsMenuAndHidesItOnceATestSceneHasLoaded) {
    EXPECT_TRUE(Ui.IsActive());
    const struct {
        bool withBoard;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        Ui.SetActive(true);
        Logged.Lines.clear();
        const Task<> load = c.withBoard ? Menu->OnLoadTestSceneButtonCB("LoadingScene")
                                        : Menu->OnLoadTestSceneButtonCBWithoutBoard("LoadingScene");
        ASSERT_TRUE(StepUntil([&] { return load.IsDone(); })) << c.withBoard;
        EXPECT_TRUE(load.IsSucceeded()) << c.withBoard;
        EXPECT_THAT(Logged.Lines, Contains("Scene Load Complete")) << c.withBoard;
        EXPECT_FALSE(Ui.IsActive()) << c.withBoard;
        EXPECT_TRUE(Scenes::Find("LoadingScene")) << c.withBoard;
    }
}

} // namespace
} // namespace Corvanta
