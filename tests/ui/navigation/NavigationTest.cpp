/*
 * Builds small scenes from markup on a test engine and checks how selection moves between controls
 * and how the highlighter and the cursor follow it. Some tests call the navigation functions
 * directly on bare navigables; others send pad buttons and keys through User and read the focus or
 * the selection afterwards. Selection is shared by a whole scene, so the tests of the highlighter
 * and the cursor set it, step the engine and then look at what was drawn or scrolled. The
 * formatting test at the end stands outside the fixture and needs no scene.
 */
#include "app/HelperMethods.h"
#include "app/installers/InputInstaller.h"
#include "app/switches/Edition.h"
#include "core/data/Lists.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollList.h"
#include "support/LogCapture.h"
#include "support/engine/EngineTest.h"
#include "ui/navigation/ControllerNavigationToggle.h"
#include "ui/navigation/CorvantaInputUtils.h"
#include "ui/navigation/CursorManager.h"
#include "ui/navigation/SelectiveNavigationParent.h"

namespace Corvanta {
namespace {

using namespace CorvantaInputUtils;

class NavigationTest : public EngineTest {
protected:
    // The edition is switched first, so the input bindings are installed with the controller
    // edition current.
    NavigationTest() {
        Edition::SetCurrent(Edition::Controller());
        InstallInputBindings(Project());
    }

    // With widths and gaps of 50 the boxes start at x 0, 100 and 200, so indices 0, 1 and 2 run
    // from left to right. The scene keeps the components; the returned pointers do not own them.
    Navigables MakeRow() {
        Navigables row;
        for (const SceneObject& item : Make("Row { spacing: 50; Box { width: 50; height: 50 } Box { width: "
                                            "50; height: 50 } Box { width: 50; height: 50 } }")
                                           .Children())
            row.push_back(&item.AddComponent<BaseNavigable>());
        return row;
    }
};

TEST_F(NavigationTest, NeighboursAreFoundByGeometryAndTurnWithTheElement) {
    const Navigables row = MakeRow();
    const auto middle = CreateNavigation(*row[1], row, {});
    EXPECT_TRUE(middle.Left == row[0] && middle.Right == row[2] && !middle.Up && !middle.Down);
    EXPECT_FALSE(CreateNavigation(*row[0], row, {}).Left);
    // Wrapping makes the far end the neighbour of the first box, where the same call without it
    // finds nothing.
    EXPECT_EQ(CreateNavigation(*row[0], row, {.WantsWrapAround = true}).Left, row[2]);

    // No box changes place, but the middle one's own "up" now points at row[0]. Directions
    // therefore follow the element's rotation, not the screen.
    row[1]->AsSceneObject().SetLocalRotation(90);
    EXPECT_EQ(CreateNavigation(*row[1], row, {}).Up, row[0]);
}

TEST_F(NavigationTest, AMovePassesOverWhatIsHiddenAndEndsInACircleOfSuch) {
    const Navigables row = MakeRow();
    CreateHorizontalNavigationForNavigables(row);
    // Hidden after the links were made, so row[0] still leads to row[1] and the move has to go on
    // from there to row[2].
    row[1]->AsSceneObject().SetActive(false);
    Navigate(MoveDirection::Right, *row[0]);
    EXPECT_EQ(Selection::Current(), row[2]->AsSceneObject());

    Selection::Set({});
    row[2]->AsSceneObject().SetActive(false);
    // Closes the circle: from row[0] the way right is now 1, 2, 1, 2 and so on, all hidden. The
    // move has to notice this and give up, leaving the selection empty as it was set above.
    SetNavigableNeighbour(MoveDirection::Right, *row[2], row[1]);
    Navigate(MoveDirection::Right, *row[0]);
    EXPECT_FALSE(Selection::Current());
}

TEST_F(NavigationTest, FocusPassesOverASkippedGroupInBothDirections) {
    const SceneObject root =
        Make("Column { Row { Button { id: a } } Row { Button { id: b } } Row { Button { id: c } } }");
    SelectiveNavigationParent groups;
    for (const SceneObject& row : root.Children())
        groups.AddParentNavigationItem(row.AddComponent<SelectiveNavigationParent::ParentNavigationItem>());
    groups.InitialiseSelectables(false);
    // Index 1 is the row with button b, so next from a must give c, and previous from c must give
    // a.
    groups.SetIndexToSkip(1, true);
    groups.SetFocusFirstElement();
    User.Pad(GamepadButton::DpadDown);
    EXPECT_EQ(User.Focus(), "a");
    groups.SetFocusNext();
    EXPECT_EQ(User.Focus(), "c");
    groups.SetFocusPrev();
    EXPECT_EQ(User.Focus(), "a");
    // Three groups have the indices 0 to 2, so 3 is just past the end. It is expected to log one
    // error.
    groups.SetFocus(3, false);
    EXPECT_EQ(Logged.Errors.size(), 1u);
}

TEST_F(NavigationTest, ASwitchOfTwoTogglesLeadsToTheOneThatCanBePressed) {
    const SceneObject root = Make(R"(Column {
        Button { id: header; fields: ({ navigation: "Explicit" }) }
        Toggle { id: yes } Toggle { id: no }
        Script { type: "ControllerNavigationToggle"; property Item onToggle: yes; property Item offToggle: no
                 property list<Item> above: [header] } })");
    std::vector<bool> states, firstStates, offChanges;
    const Tracked knob;
    // Added before both setups, so it also shows that neither of them drops a listener it did not
    // add.
    Get<Toggle>(root, "no").OnValueChanged.Add(&knob, [&](bool isOn) { offChanges.push_back(isOn); });
    auto& toggles = *root.GetComponent<ControllerNavigationToggle>();
    toggles.Setup(false, [&](bool isOn) { firstStates.push_back(isOn); });
    toggles.Setup(true, [&](bool isOn) { states.push_back(isOn); });
    Get<Button>(root, "header").Select();
    for (const GamepadButton button : {GamepadButton::DpadDown, GamepadButton::South, GamepadButton::South}) {
        User.Pad(button);
        Step();
    }
    // The leading true comes from Setup, which reports its starting value at once, as the lone
    // false in firstStates shows. Moving down changes nothing, and the two South presses then give
    // false and true.
    EXPECT_THAT(states, testing::ElementsAre(true, false, true));
    // A second setup replaces the first one's action, but not the listeners of the toggles' own parts.
    EXPECT_THAT(firstStates, testing::ElementsAre(false));
    EXPECT_THAT(offChanges, testing::ElementsAre(true));
}

TEST_F(NavigationTest, TheHighlighterGlidesStaysUprightAndHidesOnAToggle) {
    const SceneObject root = Make(R"(Item { width: 900; height: 900
        Button { id: flat; width: 200 } Button { id: turned; x: 400; y: 400; width: 200; rotation: 90 }
        Toggle { id: toggle; y: 700 } SelectionHighlighter { id: highlighter } })");
    const SceneObject frame = root.Find("highlighter/frame"), turned = root.Find("turned");
    Selection::Set(root.Find("flat"));
    Step();
    // The first selection is framed after a single step, with a frame 5 wider than the 200 wide
    // button.
    EXPECT_EQ(frame.Size(), Vector2(205, 77));

    Selection::Set(turned);
    // After 6 steps the frame is still on its way, and after 13 it has arrived. Checking both
    // tells a glide from a jump.
    Step(6);
    EXPECT_GT(glm::distance(frame.WorldPosition(), turned.WorldPosition()), 100);
    Step(7);
    EXPECT_LT(glm::distance(frame.WorldPosition(), turned.WorldPosition()), 0.1f);
    // The button is turned by 90 degrees but the frame is not: its two sides change places
    // instead, 205 by 77 becoming 77 by 205, while its rotation stays 0.
    EXPECT_LT(glm::distance(frame.Size(), Vector2(77, 205)), 0.1f);
    EXPECT_NEAR(frame.WorldRotation(), 0, 0.1);

    Selection::Set(root.Find("toggle"));
    Step();
    EXPECT_EQ(frame.Alpha(), 0);
}

// The keys move through a list row by row; the list stands where the selected row stands in it, the first
// at its top, the last at its bottom and the others in proportion, not only as far as shows the row.
TEST_F(NavigationTest, TheCursorScrollsAListToTheSelectionsPlaceInIt) {
    const SceneObject root = Make(R"(Item { width: 600; height: 600
        ScrollList { id: list; width: 300; height: 200
            content: Column { id: rows; width: parent.width
                Repeater { model: 10; Button { width: 280; height: 50 } } } }
        SelectionCursor { id: cursor } })");
    auto& list = *root.Find("list").GetComponent<ScrollList>();
    // Keeps just the children that carry a Button, so that an index into rows is the row's place
    // in the list.
    const auto rows = Filter(list.Content().Children(),
                             [](const SceneObject& row) { return bool(row.GetComponent<Button>()); });
    ASSERT_EQ(rows.size(), 10u);
    Selection::Set(rows[0]);
    User.Key("Down");
    // Goes down, to the end and back up, so the position has to be right whichever way the list
    // was scrolled before.
    for (const int row : {3, 9, 6, 0}) {
        Selection::Set(rows[row]);
        Step(2);
        // The position is 1 at the top and 0 at the bottom: row 3 gives 1 - 3/9, about 0.67, and
        // row 9 gives 0. The divisor is the last index, not the count, and being a float it avoids
        // an integer division.
        EXPECT_NEAR(list.NormalisedPosition().y, 1 - row / 9.0f, 0.01f) << row;
    }
}

TEST_F(NavigationTest, ASelectedControlWithoutAPictureIsReportedAndFramedByNothing) {
    const SceneObject root = Make(R"(Item { width: 600; height: 600
        Button { id: shown; width: 200 } Button { id: bare; y: 300; width: 0; height: 0 }
        SelectionCursor { id: cursor } })");
    Selection::Set(root.Find("shown"));
    User.Key("Down");
    Step();
    const SceneObject corners = root.Find("cursor/CursorCorners");
    EXPECT_TRUE(corners.IsActive());
    // Starts capturing here, so the warning found below comes from selecting the control of zero
    // size.
    LogCapture log;
    Selection::Set(root.Find("bare"));
    Step();
    EXPECT_THAT(log.Warnings, testing::Contains(testing::HasSubstr("bare but has no targetGraphic")));
    EXPECT_FALSE(corners.IsActive()) << "the corners stayed round the control selected before";
}

// A cursor made to hide draws no corners, yet shows its panel and keeps the selection for the keys.
TEST_F(NavigationTest, AHiddenCursorDrawsNoCornersButKeepsTheSelection) {
    // Puts the CursorManager together by hand from a panel and four corner items, so that
    // hideCursor can be set on it.
    const SceneObject root = Make(R"(Item { width: 600; height: 600
        Button { id: first; width: 200 } Button { id: second; y: 300; width: 200 }
        Item { id: cursor; anchors.fill: parent
            Item { id: corners; anchors.fill: parent
                Item { id: tl } Item { id: tr } Item { id: br } Item { id: bl } }
            Script { type: "CursorManager"; property Item panel: corners; property Item topLeft: tl
                property Item topRight: tr; property Item bottomRight: br; property Item bottomLeft: bl
                property bool hideCursor: true } } })");
    Selection::Set(root.Find("first"));
    User.Key("Down");
    Step();
    // Down may move from the first button to the second, so the test asks merely that something is
    // selected.
    EXPECT_TRUE(Selection::Current());
    EXPECT_TRUE(root.Find("cursor/corners").IsActive());
    for (const char* corner : {"tl", "tr", "br", "bl"})
        EXPECT_FALSE(root.Find(std::string("cursor/corners/") + corner).IsActive()) << corner;
}

// Losing its selection, the cursor finds the first control that a press would reach: not one under a panel,
// nor one beneath its own parent, whose hit the parent takes.
TEST_F(NavigationTest, ARefocusFindsTheFirstControlThatNothingCovers) {
    // The first box comes after "covered" and lies over it; "beneath" has z -1 and so sits behind
    // its parent box. That leaves "open" as the one button a press can reach.
    const SceneObject root = Make(R"(Item { width: 600; height: 600
        Button { id: covered; width: 200 } Box { width: 300; height: 100 }
        Box { y: 150; width: 300; height: 100; Button { id: beneath; z: -1; width: 200 } }
        Button { id: open; y: 300; width: 200 }
        SelectionCursor { id: cursor } })");
    Step();
    root.Find("cursor").GetComponent<CursorManager>()->ForceRefocus();
    EXPECT_EQ(Selection::Current(), root.Find("open"));

    // With "open" gone, a refocus must end with no selection rather than fall back to a covered
    // button.
    root.Find("open").SetActive(false);
    root.Find("cursor").GetComponent<CursorManager>()->ForceRefocus();
    EXPECT_FALSE(Selection::Current()) << "nothing is left that a press would reach";
}

TEST(HelperMethods, FormatsSizesAndTimes) {
    using namespace HelperMethods;
    // Units step by 1000, so 999 stays in bytes. Halves go to the even digit: -1.5 becomes -2, and
    // 2.5 becomes 2.
    for (const auto& [bytes, text] : std::map<int64_t, std::string>{{0, "0B"},
                                                                    {999, "999B"},
                                                                    {1000, "1kB"},
                                                                    {-1500, "-2kB"},
                                                                    {2500, "2kB"},
                                                                    {1'000'000'000'000, "1TB"}})
        EXPECT_EQ(FormatBytes(bytes), text);
    EXPECT_EQ(FormatBytes(1'234'567, 1), "1.2MB");
    // Times are in milliseconds: 61234 is 1 minute, 1 second and 234. Seconds are padded to two
    // digits, and so is the last part, where 7 becomes 07.
    EXPECT_EQ(FormatTime(61'234), "1:01:234");
    EXPECT_EQ(FormatTime(5007), "0:05:07");
}

} // namespace

} // namespace Corvanta
