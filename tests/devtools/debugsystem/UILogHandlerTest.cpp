#include "devtools/debugsystem/UILogHandler.h"

#include "devtools/debugsystem/DebugSystemFixture.h"
#include "support/engine/EngineTest.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta::VLW::Debugging {
namespace {

using testing::Contains;
using testing::HasSubstr;

class UILogHandlerTest : public EngineTest, public DebugSystemFixture {
protected:
    UILogHandlerTest() {
        std::vector<std::unique_ptr<ILogHandler>> handlers;
        handlers.push_back(std::make_unique<UILogHandler>());
        DebugSystem::Instance().Init("Corvanta", std::move(handlers));
    }

    static UILogHandler& Handler() { return *DebugSystem::Instance().GetLogHandlerByType<UILogHandler>(); }
    static std::size_t EntryCount() {
        return Handler()
            .LogUI()
            .GetComponent<UITools::BindingManager>()
            ->GetCollectionBinding("Content")
            .GetAllChildIds()
            .size();
    }
};

TEST_F(UILogHandlerTest, TheButtonCountsErrorsAndWarningsAndOpensTheLines) {
    Log::Warning("a card is missing its art");
    Log::Error("the lobby went away");
    Log::Info("the board is ready");
    Step();
    EXPECT_THAT(VisibleTexts(), Contains("(1)"));
    ASSERT_TRUE(Handler().OpenButtonRect().has_value());
    User.Press("Open");
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("[WARNING] a card is missing its art")));
    EXPECT_FALSE(User.FindTarget("Open").has_value()) << "the window covers the button";
    User.Press("Close");
    EXPECT_TRUE(User.FindTarget("Open").has_value());
}

TEST_F(UILogHandlerTest, SwitchedOffTheWindowGoesAndTheCountsKeepCounting) {
    Log::Error("one");
    DebugSystem::EnableLogHandler("VLW.Debugging.UILogHandler", false);
    DebugSystem::Instance().OnEnabled("VLW.Debugging.UILogHandler", false);
    Step();
    EXPECT_FALSE(Handler().LogUI());
    EXPECT_FALSE(User.FindTarget("Open").has_value());
    Log::Error("unseen");
    DebugSystem::EnableLogHandler("VLW.Debugging.UILogHandler", true);
    DebugSystem::Instance().OnEnabled("VLW.Debugging.UILogHandler", true);
    Log::Error("two");
    Step();
    EXPECT_THAT(VisibleTexts(), Contains("(2)")) << "only lines that it heard count";
    EXPECT_EQ(EntryCount(), 1u);
}

// A toast, a caption and a button each come to lie where the button sits; each time it moves within half a
// second to a place where nothing of theirs lies beneath it, and while nothing does it stays.
TEST_F(UILogHandlerTest, TheButtonMovesOffWhateverComesBeneathIt) {
    SceneObject::Create("Driver").AddComponent<DebugSystemDriver>();
    const SceneObject screen = Make(R"(Item {
        anchors.fill: parent
        Box { objectName: "Toast"; visible: false; width: 400; height: 64; color: Theme.ink
              Label { anchors.centerIn: parent; color: Theme.paper; text: "Your turn" } }
        Caption { objectName: "Caption"; visible: false; width: 240; height: 40; text: "Tickets" }
        Button { objectName: "Menu"; visible: false; width: 200; height: 72; text: "Menu" }
    })");
    Step();
    const Rect first = *Handler().OpenButtonRect();
    StepSeconds(2);
    EXPECT_EQ(Handler().OpenButtonRect()->Min, first.Min) << "nothing lay beneath it";

    for (const char* name : {"Toast", "Caption", "Menu"}) {
        const SceneObject obstacle = screen.Find(name);
        obstacle.SetActive(true);
        const Rect button = *Handler().OpenButtonRect();
        obstacle.SetScreenPosition(obstacle.ScreenPosition() + button.Centre() -
                                   obstacle.ScreenRect().Centre());
        Step();
        ASSERT_TRUE(obstacle.ScreenRect().Overlaps(button)) << name;
        StepSeconds(UILogHandler::kPlacementInterval + 0.1);
        const Rect moved = *Handler().OpenButtonRect();
        EXPECT_FALSE(obstacle.ScreenRect().Overlaps(moved)) << name;
        for (const char* other : {"Toast", "Caption", "Menu"})
            if (screen.Find(other).IsActive())
                EXPECT_FALSE(screen.Find(other).ScreenRect().Overlaps(moved)) << name << " then " << other;
    }
    EXPECT_TRUE(User.FindTarget("Open").has_value());
    EXPECT_TRUE(User.FindTarget("Menu").has_value()) << "the button covers none of it";
    User.Press("Open");
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("Log")));
}

TEST_F(UILogHandlerTest, TheWindowKeepsTheLatestLines) {
    for (int i = 0; i < UILogHandler::kMaxEntries + 20; ++i)
        Log::Info(fmt::format("line {0}", i));
    EXPECT_EQ(EntryCount(), std::size_t(UILogHandler::kMaxEntries));
}

} // namespace
} // namespace Corvanta::VLW::Debugging
