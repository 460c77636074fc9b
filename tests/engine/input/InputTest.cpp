/*
 * Feeds made-up pointer, key, pad and finger input through the engine and checks what the widgets
 * hear of it. `PointerRecorder` writes down the pointer callbacks in the order they come, so one
 * string shows both which arrived and in what sequence. Some tests act through `User`, while
 * others queue raw strokes with `VirtualInput` and choose themselves when these are delivered. Two
 * tables of small scenes pin down what covers a button and which texts count as shown.
 */
#include "engine/input/Input.h"

#include "engine/input/Pointer.h"
#include "engine/system/Screen.h"
#include "engine/widgets/Button.h"
#include "support/engine/EngineTest.h"

namespace Corvanta {
namespace {

using testing::ElementsAre;
using VirtualInput::Stroke;

// Dragging is not written down, as the number of moves in a drag says nothing here. Instead the
// object follows the pointer, as a dragged card would.
struct PointerRecorder : Component, IPointerHandler, IDragHandler, IDropHandler {
    void OnPointerDown(const PointerEvent&) override { Heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { Heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { Heard += "click "; }
    void OnBeginDrag(const PointerEvent&) override { Heard += "begin "; }
    void OnDrag(const PointerEvent& event) override { Object().SetScreenPosition(event.Position); }
    void OnEndDrag(const PointerEvent&) override { Heard += "end "; }
    void OnDrop(const PointerEvent& event) override { Heard += "drop " + event.Dragged.Name(); }

    std::string Heard;
};

} // namespace

CORVANTA_COMPONENT(PointerRecorder)

using InputTest = EngineTest;

TEST_F(InputTest, APressThatMovesPastTenPixelsIsADragAndNoClick) {
    const SceneObject root = Make(R"(Item { anchors.fill: parent
        Item { id: tray; x: 600; width: 200; height: 200; Script { type: "PointerRecorder" } }
        Item { id: card; width: 200; height: 200; Box { anchors.fill: parent } Script { type: "PointerRecorder" } } })");
    auto& card = Get<PointerRecorder>(root, "card");
    // Exactly ten pixels still make a click; the eleventh turns the press into a drag. The
    // exchange empties the record between the two.
    User.Drag({100, 980}, {110, 980});
    EXPECT_EQ(std::exchange(card.Heard, ""), "down up click ");
    User.Drag({100, 980}, {111, 980});
    EXPECT_EQ(card.Heard, "down begin up end ");
    // The card follows the pointer and so lies over the tray when it is let go. The drop must
    // reach the tray beneath and not the card itself.
    User.Drag({100, 980}, {700, 980});
    EXPECT_EQ(Get<PointerRecorder>(root, "tray").Heard, "drop card");
}

TEST_F(InputTest, OnlyWhatDrawsOrListensCoversAButton) {
    // The flag tells whether the button can still be reached under the cover. A scrim that is
    // fully transparent, lies below or sits in an item that lets the pointer through does not
    // count, nor does the part of a box that is clipped away. A disabled HitArea does cover,
    // although it draws nothing.
    const std::pair<const char*, bool> cases[] = {
        {"Item { anchors.fill: parent }", true},
        {R"(Label { anchors.fill: parent; text: "Over" })", true},
        {R"(Rectangle { anchors.fill: parent; color: "transparent" })", true},
        {"Scrim { opacity: 0 }", true},
        {"Scrim { z: -1 }", true},
        {"Item { anchors.fill: parent; property bool blocksPointer: false; Scrim {} }", true},
        {"Item { width: 1; height: 1; clip: true; Box { width: 500; height: 500 } }", true},
        {"Scrim {}", false},
        {R"(Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { color: "red" } } })",
         false},
        {R"(Picture { anchors.fill: parent; sprite: "Icon_Star" })", false},
        {"HitArea { anchors.fill: parent; enabled: false }", false}};
    for (const auto& [cover, isReachable] : cases) {
        const SceneObject root =
            Make(fmt::format("Item {{ anchors.fill: parent; Button {{ id: go }}\n{0} }}", cover));
        int clicks = 0;
        Get<Button>(root, "go").OnClick.Add(nullptr, [&] { ++clicks; });
        User.Click(root.Find("go").ScreenPosition());
        // The flag serves as the number of clicks, 1 or 0. The search for targets must agree with
        // the real click, or a script would be offered buttons that nobody could press.
        EXPECT_EQ(clicks, isReachable) << cover;
        EXPECT_EQ(User.FindTarget("go").has_value(), isReachable) << cover;
        root.Destroy();
        Step();
    }
}

// The texts a person could read in the middle of the screen, and those that only look as if they lay there.
TEST_F(InputTest, ShowsTextFindsOnlyTextsThatShowInThePlace) {
    // Each scene that fails breaks one condition: the text is empty, hidden, faded out, elsewhere,
    // inside the object to be left out, or clipped. The clipped one would lie near the middle if
    // its parent of 10 by 10 did not cut it off.
    const std::pair<const char*, bool> cases[] = {
        {R"(Caption { anchors.centerIn: parent; text: "Your turn" })", true},
        {R"(TextInput { anchors.centerIn: parent; text: "Rory" })", true},
        {R"(Caption { anchors.centerIn: parent; text: "" })", false},
        {R"(Caption { anchors.centerIn: parent; visible: false; text: "Hidden" })", false},
        {R"(Caption { anchors.centerIn: parent; opacity: 0; text: "Faded" })", false},
        {R"(Caption { text: "In the corner" })", false},
        {R"(Item { objectName: "except"; anchors.fill: parent; Caption { anchors.centerIn: parent; text: "Own" } })",
         false},
        {R"(Item { width: 10; height: 10; clip: true; Caption { x: 900; y: 500; text: "Scrolled away" } })",
         false},
    };
    const Vector2 middle(Screen::Width() / 2.0f, Screen::Height() / 2.0f);
    const Rect area{middle - Vector2(100, 40), middle + Vector2(100, 40)};
    for (const auto& [qml, isShown] : cases) {
        const SceneObject root = Make(fmt::format("Item {{ anchors.fill: parent\n{0} }}", qml));
        Step();
        // Only one scene has an object named "except". In the others the search finds none, and
        // nothing is left out.
        EXPECT_EQ(HitTest::ShowsText(area, root.Find("except")), isShown) << qml;
        root.Destroy();
        Step();
    }
}

TEST_F(InputTest, APressAndItsReleaseNeverShareAFrame) {
    // Queues the press and the release of a key, the mouse and a pad button before any frame runs.
    // The first step may deliver only the presses and the second the releases; if both came in one
    // frame, a quick tap would never be seen as held.
    for (const bool isDown : {true, false}) {
        VirtualInput::Key("F1", isDown);
        VirtualInput::Mouse(isDown ? Stroke::Down : Stroke::Up, {5, 6});
        VirtualInput::PadButton(GamepadButton::North, isDown);
    }
    Step();
    const Gamepad& pad = *Input::Gamepads().at(0);
    EXPECT_TRUE(Input::WasKeyPressed("F1") && Input::IsKeyHeld("F1"));
    EXPECT_TRUE(Input::WasPressed(PointerButton::Left));
    EXPECT_TRUE(pad.WasPressed(GamepadButton::North));
    Step();
    EXPECT_TRUE(Input::WasKeyReleased("F1") && Input::WasReleased(PointerButton::Left));
    EXPECT_TRUE(pad.WasReleased(GamepadButton::North));
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 6));
}

TEST_F(InputTest, ASecondFingerMakesAPinchAndNoClick) {
    auto& card = *Make(R"(Item { anchors.fill: parent; Script { type: "PointerRecorder" } })")
                      .GetComponent<PointerRecorder>();
    VirtualInput::Finger(Stroke::Down, {100, 100}, 1);
    VirtualInput::Finger(Stroke::Down, {200, 100}, 2);
    VirtualInput::Finger(Stroke::Move, {260, 100}, 2);
    // The second finger goes down and moves within a single delivery, and still its delta is the
    // full 260 - 200 = 60.
    VirtualInput::Deliver();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].Delta, Vector2(60, 0));
    VirtualInput::Finger(Stroke::Up, {100, 100}, 1);
    VirtualInput::Deliver();
    // The second finger ends the first one's press with an "up" and no click. Lifting the first
    // finger later adds nothing more.
    EXPECT_EQ(card.Heard, "down up ");
}

TEST_F(InputTest, TheSelectionSkipsWhatIsDisabledOrCoveredAndFollowsLinks) {
    const SceneObject root = Make(R"(Row { spacing: 20
        Button { id: first; fields: ({ up: last }) }
        Button { interactable: false }
        Item { width: 200; height: 72; Button {} Scrim {} }
        Button { id: last } })");
    int clicks = 0;
    Get<Button>(root, "last").OnClick.Add(nullptr, [&] { ++clicks; });

    std::vector<std::string> visited;
    // Tab puts the focus on "first" before the record starts. Right then skips the disabled and
    // the covered button and lands on "last", a second right stays there as the row does not wrap,
    // left goes back, and up follows the link from "first" to "last".
    User.Key("Tab");
    for (const auto button : {GamepadButton::DpadRight, GamepadButton::DpadRight, GamepadButton::DpadLeft,
                              GamepadButton::DpadUp}) {
        User.Pad(button);
        visited.push_back(User.Focus());
    }
    EXPECT_THAT(visited, ElementsAre("last", "last", "first", "last"));
    User.Pad(GamepadButton::South);
    User.Key("Return");
    EXPECT_EQ(clicks, 2);

    // The press itself is the third click. The Return after it must add none, while the Return
    // above, after moving by pad, did click.
    User.Press("last");
    User.Key("Return");
    EXPECT_EQ(clicks, 3) << "a key must not repeat the last click";
}

} // namespace Corvanta
