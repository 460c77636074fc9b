#include "engine/automation/VirtualInput.h"
#include "support/game/BoardTest.h"

namespace Corvanta {
namespace {

using VirtualInput::Stroke;

class BoardCameraTest : public BoardTest {
protected:
    void SetUp() override { OpenBoard("Brennor"); }

    void Wheel(Vector2 position, float steps) {
        VirtualInput::Mouse(Stroke::Move, position);
        VirtualInput::Wheel(position, steps);
        VirtualInput::Deliver();
    }
    float Height() { return BoardCamera().Position().y; }
};

TEST_F(BoardCameraTest, TheWheelKeepsThePointUnderTheMouseAndStaysWithinTheHeights) {
    const Vector2 mouse(1100, 620);
    const Vector3 point = BoardCamera().GetWorldLocationAtScreenPosition(mouse);
    Wheel(mouse, 1);
    EXPECT_FLOAT_EQ(Height(), 20);
    Wheel(mouse, 30);
    EXPECT_FLOAT_EQ(Height(), 5);
    EXPECT_LT(glm::distance(OnScreen(point), mouse), 0.5f);
    Wheel(mouse, -30);
    EXPECT_FLOAT_EQ(Height(), 22);
}

TEST_F(BoardCameraTest, OnlyQuickTapsZoomInAndBackOut) {
    const auto tapTwice = [&](double secondsApart) {
        Click({900, 600});
        StepSeconds(secondsApart - 2.0 / 60);
        Click({900, 600});
        StepSeconds(1);
        return Height();
    };
    EXPECT_FLOAT_EQ(tapTwice(0.35), 22);
    EXPECT_FLOAT_EQ(tapTwice(0.25), 5.85f);
    EXPECT_FLOAT_EQ(tapTwice(0.25), 22);
}

TEST_F(BoardCameraTest, APanHoldsTheBoardAndEndsInNoClick) {
    BoardCamera().ForceCameraPosition({0, 10, 0});
    bool isClicked = false;
    Board().OnCityClicked.Add(nullptr, [&](const auto&...) { isClicked = true; });
    const auto nearestFirst = SortedBy(Board().CityIds(), [&](const auto& id) {
        return glm::length(Board().GetCityData(id).CityLocator());
    });
    const Vector3 city = Board().GetCityData(nearestFirst.front()).CityLocator();
    const Vector2 end = OnScreen(city) + Vector2(120, 40);

    VirtualInput::Mouse(Stroke::Down, OnScreen(city));
    VirtualInput::Deliver();
    VirtualInput::Mouse(Stroke::Move, end);
    VirtualInput::Deliver();
    Step();
    VirtualInput::Mouse(Stroke::Up, end);
    VirtualInput::Deliver();
    EXPECT_LT(glm::distance(OnScreen(city), end), 1.5f);
    EXPECT_FALSE(isClicked);
}

TEST_F(BoardCameraTest, APinchZooms) {
    const auto fingers = [](Stroke stroke, float apart) {
        VirtualInput::Finger(stroke, {960 - apart, 560}, 1);
        VirtualInput::Finger(stroke, {960 + apart, 560}, 2);
        VirtualInput::Deliver();
    };
    fingers(Stroke::Down, 100);
    fingers(Stroke::Move, 150);
    fingers(Stroke::Move, 200);
    fingers(Stroke::Up, 200);
    EXPECT_NEAR(Height(), 12, 2);
}

} // namespace

} // namespace Corvanta
