#include "hud/overlays/AwayNoticeView.h"

namespace Corvanta {

CORVANTA_COMPONENT(AwayNoticeView)

void AwayNoticeView::Start() {
    OnClick("AwayComputerButton", [this] { OnComputerPlaysPressed(); });
    OnClick("AwayLeaveButton", [this] { OnLeavePressed(); });
}

void AwayNoticeView::Show(const std::vector<std::string>& names, bool isClockCounting, bool isShort) {
    UI().ShowSceneObject("Panel", !names.empty());
    UI().ShowSceneObject("Wheel", !isClockCounting && !isShort);
    UI().ShowSceneObject("AwayBody", !isShort);
    UI().ShowSceneObject("AwayActions", !isShort);
    if (names.size() == 1)
        UI().SetTextLocField("AwayTitle", "In-Game/Text/Away/One", {{"PlayerName", names.front()}});
    else if (!names.empty())
        UI().SetTextLocField("AwayTitle", "In-Game/Text/Away/Many",
                             {{"PlayerNames", Strings::Join(names, ", ")}});
}

} // namespace Corvanta
