/*
 * Builds small screens from markup and drives them through their BindingManager, by id, as a game
 * screen would. Callbacks, texts, visibility, collections, choosers and tweens are set through the
 * manager, and the outcome is read back from what the user can see or press. Changes to what is
 * drawn are read after a Step. A wrong id does not throw here but is noted as a mistake, which a
 * test collects with TakeMistakes.
 */
#include "support/engine/EngineTest.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UITools::BindingManager;

class BindingsTest : public EngineTest {
protected:
    // The doubled braces are fmt's escapes for single ones. The content lands beside the manager
    // in one Column, so its binders belong to the returned manager unless they sit under a nested
    // one.
    BindingManager& MakeScreen(std::string_view content) {
        return *Make(fmt::format("Column {{ BindingManager {{ absent: ['Chat'] }}\n{0} }}", content))
                    .GetComponent<BindingManager>();
    }
};

TEST_F(BindingsTest, ALaterCallbackReplacesTheEarlierOne) {
    auto& screen = MakeScreen("Button { BindButton { name: 'Go' } }");
    std::string calls;
    screen.SetButtonCallback("Go", [&] { calls += "a"; });
    screen.SetButtonCallback("Go", [&] { calls += "b"; });
    User.Press("Go");
    EXPECT_EQ(calls, "b");
}

TEST_F(BindingsTest, ASetterReachesEveryBinderOfItsId) {
    auto& screen = MakeScreen("Label { BindText { name: 'Score' } }\nLabel { BindText { name: 'Score' } }");
    screen.SetTextField("Score", "12");
    Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre("12", "12"));
}

TEST_F(BindingsTest, ANestedManagerShowsItsRootAndHidesItsWidgets) {
    // The inner manager keeps Title to itself. Inner sits on the same Item as that manager, yet
    // registers with the outer one, so a screen can show or hide the whole part.
    auto& screen = MakeScreen("Item { BindingManager {}\nBindSceneObject { name: 'Inner' }\nLabel { BindText "
                              "{ name: 'Title' } } }");
    EXPECT_TRUE(screen.HasBinding("Inner"));
    EXPECT_FALSE(screen.HasBinding("Title"));
}

TEST_F(BindingsTest, AnUnknownIdIsAMistakeUnlessDeclaredAbsent) {
    auto& screen = MakeScreen("");
    // MakeScreen declares Chat absent, so this call leaves no mistake and Typo is the only one
    // collected.
    screen.ShowSceneObject("Chat", true);
    screen.SetTextField("Typo", "x");
    EXPECT_THAT(TakeMistakes(), ElementsAre(HasSubstr("Typo")));
}

TEST_F(BindingsTest, ARowCanRemoveItself) {
    auto& screen = MakeScreen("Column { BindCollection { name: 'Rows'; row: Component { Button { "
                              "BindingManager {}\nBindButton { name: 'Kick' } } } } }");
    auto& rows = screen.GetCollectionBinding("Rows");
    // Each callback holds its own copy of the name, as the loop's variable is gone by the time of
    // the press.
    for (const std::string name : {"Anna", "Ben"})
        rows.AddChild(name).SetButtonCallback("Kick", [&rows, name] { rows.RemoveChild(name); });
    EXPECT_THROW(rows.AddChild("Ben"), std::invalid_argument);

    // A row's id prefixes the ids inside it. The row is removed from within its own button's
    // callback, so removal has to work while that press is still being handled.
    User.Press("Anna/Kick");
    EXPECT_THAT(rows.GetAllChildIds(), ElementsAre("Ben"));
    EXPECT_THAT(TargetIds(), ElementsAre("Ben/Kick"));
}

TEST_F(BindingsTest, AChooserShowsOneChild) {
    auto& screen = MakeScreen(R"(Column { BindSceneObjectChooser { name: 'Face' }
        Label { text: 'a'; BindSceneObject { name: 'A' } }
        Label { text: 'b'; BindSceneObject { name: 'B' } } })");
    Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre());
    screen.SetSceneObjectChooserChoice("Face", "B");
    Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre("b"));
}

TEST_F(BindingsTest, ATweenReportsOnceWhenItsLongestAnimationEnds) {
    auto& screen = MakeScreen(R"(Item { BindTween { name: 'Pop' }
        Script { type: 'TweenAnimation'; fields: ({ property: 'opacity', from: 0, to: 1, duration: 0.1 }) }
        Script { type: 'TweenAnimation'; fields: ({ property: 'scale', from: 0, to: 1, duration: 0.5 }) } })");
    int completions = 0;
    screen.RestartTween("Pop", {}, [&] { ++completions; });
    // At 0.3 s the 0.1 s fade is over but the 0.5 s scale is not; at 0.6 s both are.
    StepSeconds(0.3);
    EXPECT_EQ(completions, 0);
    StepSeconds(0.3);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Corvanta
