#include "devtools/remote/InputModule.h"
#include "engine/automation/VirtualInput.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Button.h"
#include "support/engine/EngineTest.h"

namespace Corvanta::VLW::Debugging::Remote {
namespace {

class RemotePointerTest : public EngineTest {
protected:
    WebSocketInput Source;
};

TEST_F(RemotePointerTest, APressReportsABeganTouchEachFrameAndOneFrameReportsItsEnd) {
    EXPECT_EQ(Source.TouchCount(), 0);
    Source.SetInput(40, 30);
    EXPECT_TRUE(Logged.Lines.back() == "SETTING INPUT TO (40.0, 30.0)");
    for (int frame = 0; frame < 2; ++frame) {
        ASSERT_EQ(Source.TouchCount(), 1);
        EXPECT_EQ(Source.GetTouch(0)->Phase, Touch::PhaseType::Began);
        Source.EndFrame();
    }
    EXPECT_TRUE(Source.GetMouseButton(PointerButton::Left));
    EXPECT_FALSE(Source.GetMouseButton(PointerButton::Right));
    EXPECT_TRUE(Source.GetMouseButtonDown(PointerButton::Right));

    Source.Release();
    ASSERT_EQ(Source.TouchCount(), 1);
    EXPECT_EQ(Source.GetTouch(0)->Phase, Touch::PhaseType::Ended);
    EXPECT_EQ(Source.GetTouch(0)->Position, Vector2(40, 30));
    EXPECT_TRUE(Source.GetMouseButtonUp(PointerButton::Left));
    Source.EndFrame();
    EXPECT_EQ(Source.TouchCount(), 0);
    EXPECT_FALSE(Source.GetTouch(0).has_value());
}

TEST_F(RemotePointerTest, ATouchBeyondTheFirstIsTheDevicesOwn) {
    Source.SetInput(40, 30);
    VirtualInput::Finger(VirtualInput::Stroke::Down, {5, 6}, 7);
    VirtualInput::Finger(VirtualInput::Stroke::Down, {8, 9}, 8);
    VirtualInput::Deliver();
    ASSERT_TRUE(Source.GetTouch(1).has_value());
    EXPECT_EQ(Source.GetTouch(1)->Position, Input::Touches()[1].Position);
    EXPECT_EQ(Source.GetTouch(0)->Position, Vector2(40, 30));
}

TEST_F(RemotePointerTest, APressAndReleaseFromOutsideClickTheButtonUnderItOnce) {
    const SceneObject root = Make("Item { anchors.fill: parent; Button { id: go; x: 200; y: 100 } }");
    int clicks = 0;
    Get<Button>(root, "go").OnClick.Add(nullptr, [&] { ++clicks; });
    SceneObject::Create("RemoteInput").AddComponent<InputModule>().SetSource(Source);

    const Vector2 position = root.Find("go").ScreenPosition();
    Source.SetInput(position.x, position.y);
    Step(5);
    EXPECT_EQ(clicks, 0);
    Source.Release();
    Step(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Input::Touches().empty());
    Step(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(RemotePointerTest, TheAutomationsRemotePointerCountsFromTheTopLeftAndClicksWhatIsThere) {
    const SceneObject root = Make("Item { anchors.fill: parent; Button { id: go; x: 200; y: 100 } }");
    int clicks = 0;
    Get<Button>(root, "go").OnClick.Add(nullptr, [&] { ++clicks; });
    SceneObject::Create("RemoteInput").AddComponent<InputModule>().SetSource(Source);
    User.SetRemotePointer = [&](Vector2 position) { Source.SetInput(position.x, position.y); };
    User.ReleaseRemotePointer = [&] { Source.Release(); };

    const Rect bounds = User.FindTarget("go")->Bounds;
    const Vector2 centre = (bounds.Min + bounds.Max) / 2.0f;
    const std::string set = fmt::format(R"({{"do":"remote-pointer","action":"set","x":{0},"y":{1}}})",
                                        centre.x, float(Screen::Height()) - centre.y);
    EXPECT_EQ(User.Answer(set), R"({"ok":true})");
    EXPECT_EQ(User.Answer(R"({"do":"remote-pointer","action":"release"})"), R"({"ok":true})");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(User.Answer(R"({"do":"remote-pointer","action":"hold"})"),
                testing::HasSubstr("set or release"));
}

} // namespace
} // namespace Corvanta::VLW::Debugging::Remote
