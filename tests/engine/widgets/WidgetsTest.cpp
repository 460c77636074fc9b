#include "engine/automation/Targets.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/LocalisedText.h"
#include "engine/widgets/ScrollList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, MarkupInANameIsShownAsItsCharacters) {
    const std::string name = R"(<img src="file:///etc/passwd">)";
    const SceneObject root =
        Make(R"(Column { Label { id: alone } Label { id: inTerm; term: "Gallery/Question" } })");
    Get<Text>(root, "alone").SetValue(name);
    Get<LocalisedText>(root, "inTerm").SetParameter("Name", name);
    EXPECT_THAT(VisibleTexts(), ElementsAre(name, "All aboard, " + name + "?"));

    const Text& alone = Get<Text>(root, "alone");
    Text& reused = Get<Text>(root, "inTerm");
    EXPECT_GT(alone.PreferredSize().x, 300);
    EXPECT_GT(reused.PreferredSize().x, alone.PreferredSize().x + 100);
    reused.SetValue(name);
    EXPECT_EQ(reused.PreferredSize(), alone.PreferredSize());
}

// The pictures' tests take a screen as fitting only when this finds nothing, so each fault must be told and
// each layout that is right by design must pass.
TEST_F(WidgetsTest, TextsThatDoNotFitAreToldAndThoseThatDoPass) {
    const struct {
        const char* layout;
        std::vector<std::string> faults;
    } cases[] = {
        {R"(Item { Text { text: "Ulver" } Text { x: 20; text: "Brennor" } })",
         {"\"Ulver\" lies over \"Brennor\""}},
        {R"(Row { spacing: 8; Text { text: "Ulver" } Text { text: "Brennor" } })", {}},
        {R"(Item { Text { x: parent.width - 20; text: "Kettrim" } })", {"\"Kettrim\" runs out of sight"}},
        {R"(Item { width: 40; height: 20; clip: true; Text { text: "Rookhallow" } })",
         {"\"Rookhallow\" runs out of sight"}},
        {R"(Text { width: 60; elide: Text.ElideRight; text: "Wilhelmina Kettleborough-Fairweather" })", {}},
        {R"(Text { width: 60; wrapMode: Text.Wrap; maximumLineCount: 1; text: "Wilhelmina Kettleborough" })",
         {"\"Wilhelmina Kettleborough\" is cut short"}},
        // A sheet drawn over a screen hides the screen's words whole.
        {R"(Item { Text { text: "Profile" } Rectangle { width: 300; height: 100; color: "white"; Text { text: "Chat" } } })",
         {}},
    };
    for (const auto& [layout, faults] : cases) {
        const SceneObject root = Make(layout);
        EXPECT_EQ(TextsThatDoNotFit(), faults) << layout;
        root.Destroy();
        Step();
    }
}

TEST_F(WidgetsTest, ALinkInATermReportsItsAddress) {
    const SceneObject label = Make(R"(Label { term: "Gallery/Subtitle" })");
    std::vector<std::string> links;
    label.GetComponent<LocalisedText>()->OnLinkClicked.Add(nullptr,
                                                           [&](std::string link) { links.push_back(link); });
    User.Click(label.ScreenPosition() - Vector2(150, 0));
    User.Click(label.ScreenPosition() + Vector2(30, 0));
    EXPECT_THAT(links, ElementsAre("screens"));
}

TEST_F(WidgetsTest, ADisabledButtonReportsThePressAndAButtonMayDestroyItself) {
    const SceneObject object = Make("Button { interactable: false }");
    Button& button = *object.GetComponent<Button>();
    button.OnClick.Add(&button, [object] { object.Destroy(); });
    button.OnDisabledClick.Add(&button, [&button] { button.SetInteractable(true); });
    User.Press("Made1");
    ASSERT_TRUE(object);
    User.Press("Made1");
    EXPECT_FALSE(object);
}

TEST_F(WidgetsTest, TogglesOfAGroupExcludeEachOther) {
    const SceneObject root = Make("Row { Tab { id: a; checked: true } Tab { id: b } CheckBox { id: free } }");
    for (const char* id : {"b", "b", "free", "free"})
        User.Press(id);
    EXPECT_FALSE(Get<Toggle>(root, "a").IsOn());
    EXPECT_TRUE(Get<Toggle>(root, "b").IsOn());
    EXPECT_FALSE(Get<Toggle>(root, "free").IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndThePadInItsSteps) {
    const SceneObject object = Make("Slider { width: 440; to: 20; step: 5 }");
    const Slider& slider = *object.GetComponent<Slider>();
    const float y = object.ScreenPosition().y;
    User.Click({230, y});
    EXPECT_EQ(slider.Value(), 10);
    User.Drag({220, y}, {900, 0});
    EXPECT_EQ(slider.Value(), 20);
    User.Pad(GamepadButton::DpadLeft);
    EXPECT_EQ(slider.Value(), 15);
}

TEST_F(WidgetsTest, AFieldTakesTypingUpToItsLimit) {
    InputField& field = *Make("TextField { characterLimit: 4 }").GetComponent<InputField>();
    std::vector<std::string> heard;
    field.OnValueChanged.Add(nullptr, [&](std::string text) { heard.push_back(text); });
    field.OnEndEdit.Add(nullptr, [&](std::string text) { heard.push_back("end " + text); });
    field.OnSubmitted.Add(nullptr, [&](std::string text) { heard.push_back("submit " + text); });

    User.Type("x");
    User.Press("Made1");
    User.Type("aaé🚂");
    User.Key("Backspace");
    User.Type("🚂b\nc");
    EXPECT_THAT(heard, ElementsAre("a", "aa", "aaé", "aa", "aa🚂", "end aa🚂", "submit aa🚂"));

    field.SetPassword(true);
    field.SetValue("key");
    EXPECT_THAT(VisibleTexts(), Not(Contains("key")));
    EXPECT_NE(User.FindTarget("Made1")->Text, "key");
}

TEST_F(WidgetsTest, ADropdownIsChosenFromByPointerOrPad) {
    const Dropdown& dropdown =
        *Make(R"(Dropdown { options: ["Easy", "Medium", "Expert"] })").GetComponent<Dropdown>();
    EXPECT_EQ(User.FindTarget("Made1")->Kind, "dropdown");
    User.Press("Made1");
    EXPECT_EQ(User.FindTarget("Option2")->Kind, "option"); // Told apart from the buttons behind the list.
    User.Press("Option2");
    EXPECT_THAT(VisibleTexts(), ElementsAre("Expert"));

    using enum GamepadButton;
    for (const auto button : {South, DpadUp, South, South, DpadUp, East})
        User.Pad(button);
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.IsOpen());
}

/// Counts the frames in which Escape reached it, as a screen's back key does.
struct BackKeyListener : Component {
    int Heard = 0;
    void Update() override { Heard += Input::WasKeyPressed("Escape"); }
};

// Escape over an open list closes the list alone; the screen under it must not go back as well.
TEST_F(WidgetsTest, EscapeClosesAnOpenListAndReachesNothingElse) {
    const SceneObject made = Make(R"(Dropdown { options: ["Easy", "Medium", "Expert"] })");
    const BackKeyListener& screen = made.AddComponent<BackKeyListener>();
    User.Press("Made1");
    ASSERT_TRUE(made.GetComponent<Dropdown>()->IsOpen());
    User.Key("Escape");
    EXPECT_FALSE(made.GetComponent<Dropdown>()->IsOpen());
    EXPECT_EQ(screen.Heard, 0);
    User.Key("Escape");
    EXPECT_EQ(screen.Heard, 1);
}

TEST_F(WidgetsTest, AListScrollsByWheelDragBarAndSelection) {
    ScrollList& list =
        *Make("ScrollList { width: 300; height: 300; content: Column {} }").GetComponent<ScrollList>();
    const Template row = Define("TestRow", "Button { height: 100 }");
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        const SceneObject made = row.Instantiate(list.Content());
        made.SetName(fmt::format("Row{0}", i));
        made.GetComponent<Button>()->OnClick.Add(nullptr, [&] { ++clicks; });
    }
    Step(2);
    EXPECT_THAT(TargetIds(), ElementsAre("Row0", "Row1", "Row2", "Scrollbar"));

    User.Wheel({100, 900}, -20);
    EXPECT_EQ(list.NormalisedPosition().y, 0);
    User.Drag(User.FindTarget("Scrollbar")->Bounds.Min + Vector2(10), {290, 1080});
    EXPECT_EQ(list.NormalisedPosition().y, 1);
    User.Drag({100, 800}, {100, 1050});
    EXPECT_THAT(TargetIds(), Not(Contains("Row0")));
    EXPECT_EQ(clicks, 0);

    Get<Button>(list.Object(), "Row0").Select();
    for (int i = 0; i < 9; ++i)
        User.Pad(GamepadButton::DpadDown);
    EXPECT_EQ(User.Focus(), "Row9");
    EXPECT_NEAR(list.NormalisedPosition().y, 0, 1e-4);
}

} // namespace Corvanta
