// The commands of the board itself: its drawing, the lines of its track search, its postcards and the
// camera's tuning, which a developer tries out on the running game.
#include "board/BoardView.h"
#include "board/PositionBoardCamera.h"
#include "board/extras/PostcardView.h"
#include "core/Log.h"
#include "devtools/console/ConsoleCommands.h"
#include "devtools/console/DeveloperConsole.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "engine/board/Camera.h"

#include <fmt/format.h>

namespace Corvanta {

namespace {

using Debug::Arg;

struct CameraTuning {
    const char* Name;
    float PositionBoardCamera::* Value;
};

constexpr CameraTuning kCameraTunings[] = {
    {"CameraDoubleTapThreshold", &PositionBoardCamera::CameraDoubleTapThreshold},
    {"CameraDoubleTapDistance", &PositionBoardCamera::CameraDoubleTapDistance},
    {"CameraAfterTouchDamp", &PositionBoardCamera::CameraAfterTouchDamp},
    {"CameraPushPanPow", &PositionBoardCamera::CameraPushPanPow},
    {"CameraPushPanDeadzone", &PositionBoardCamera::CameraPushPanDeadzone},
    {"CameraPushPanCurve", &PositionBoardCamera::CameraPushPanCurve},
    {"CameraZoomTouchScale", &PositionBoardCamera::CameraZoomTouchScale},
    {"CameraPushPanSpeedAtMinHeight", &PositionBoardCamera::CameraPushPanSpeedAtMinHeight},
    {"CameraPushPanSpeedAtMaxHeight", &PositionBoardCamera::CameraPushPanSpeedAtMaxHeight},
};

} // namespace

void InGameDebugManager::AddBoardCommands(Debug::ConsoleCommands& commands) {
    commands
        .Add(
            "ShowMeshRenderers", "Show/Hide mesh renderers panel",
            // What the camera shows is the board's whole drawing: map, tracks, trains, cities and pins. The
            // HUD stays. A board that is not drawn takes no taps either, until it is shown again.
            [this](bool isShow) { View<Camera>().Board().SetProperty("opacity", isShow ? 1.0f : 0.0f); },
            Arg<bool>("isShow"))
        .Add(
            "RouteSelectionDebug", "Draw the lines that a tap on the board measures to the tracks",
            [this](bool isOn) { View<BoardView>().RouteSelectionDebug(isOn); }, Arg<bool>("isOn"))
        .Add(
            "ShowPostcardAtIndex",
            "Show the postcard of the ticket at that index of the table, then as final",
            [this](int index) {
                m_Console->Hide();
                View<PostcardView>().ShowPostcardAtIndex(index);
            },
            Arg<int>("index"));
    // Each is set on the running camera, and says what it was, so that a trial is easy to undo.
    for (const auto& [name, value] : kCameraTunings)
        commands.Add(
            name, fmt::format("Set the camera's {0}", name),
            [this, name, value](float to) {
                float& tuning = View<PositionBoardCamera>().*value;
                Log::Info(fmt::format("{0} is now {1} (was {2})", name, to, tuning));
                tuning = to;
            },
            Arg<float>("value"));
}

} // namespace Corvanta
