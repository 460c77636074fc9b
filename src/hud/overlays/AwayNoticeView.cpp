#include "hud/overlays/AwayNoticeView.h"

#include "app/text/LocKeys.h"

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
        UI().SetTextLocField("AwayTitle", LocKeys::InGame::TEXT_AWAY_ONE, {{"PlayerName", names.front()}});
    else if (!names.empty())
        UI().SetTextLocField("AwayTitle", LocKeys::InGame::TEXT_AWAY_MANY,
                             {{"PlayerNames", Strings::Join(names, ", ")}});
}

} // namespace Corvanta
