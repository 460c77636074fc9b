#include "hud/popups/TooltipUI.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "engine/system/Screen.h"
#include "hud/IHudBoard.h"
#include "hud/popups/ScreenPlacement.h"

namespace Corvanta {

namespace {

/// The hints on combining cards name a button, so each console has its own.
std::string TermForPlatform(std::string_view term) {
    static const std::map<std::string_view, std::string> kConsoleTerms = {
        {"In-Game/Text/Tooltip/Yarrowin_CardCombine_EnoughLocos", "Console/Text/YarrowinEnoughLoco"},
        {"In-Game/Text/Tooltip/Yarrowin_CardCombine_EnoughTrainCards", "Console/Text/YarrowinEnoughTrains"},
        {"In-Game/Text/Tooltip/Yarrowin_CardCombine_NotEnoughLocos", "Console/Text/YarrowinNotEnoughLoco"},
        {"In-Game/Text/Tooltip/Yarrowin_CardCombine_NotEnoughTrainCards",
         "Console/Text/YarrowinNotEnoughTrains"},
    };
    const char* console = PlatformChecker::IsGameCoreEnabled() ? "Xbox"
                          : PlatformChecker::IsPs()            ? "PS"
                          : PlatformChecker::IsSwitch()        ? "Switch"
                                                               : nullptr;
    const bool isReplaced =
        ScriptingDefineChecker::IsVlwUseController() && console && kConsoleTerms.contains(term);
    return isReplaced ? kConsoleTerms.at(term) + console : std::string(term);
}

} // namespace

CORVANTA_COMPONENT(TooltipUI)

void TooltipUI::Construct(IHudBoard& board) {
    m_Board = &board;
    board.OnCameraMoved.Add(this, &TooltipUI::Hide);
}

void TooltipUI::Show(std::string_view locTerm, Vector2 screenPosition, const TermParameters& locParams,
                     float tooltipTime) {
    UI().ShowSceneObject("Panel", true);
    UI().SetTextLocField("TooltipTextLoc", TermForPlatform(locTerm), locParams);
    // The bubble is laid out for its new text before it is placed, since its size decides where it fits.
    const SceneObject bubble = UI().GetObject("TooltipBubble");
    bubble.LayOutNow();
    const Rect screen = ScreenPlacement::Window();
    const Rect place = ScreenPlacement::BesidePoint(screenPosition, bubble.Size() * Screen::CanvasScale(),
                                                    m_Board->SelectedRoutesOnScreen(), screen);
    UI().GetObject("TooltipPanel").SetScreenPosition(screenPosition);
    const Vector2 offset = (place.Centre() - screenPosition) / Screen::CanvasScale();
    bubble.SetProperty("offsetX", offset.x);
    bubble.SetProperty("offsetY", offset.y);
    UI().RestartTween("TooltipPanel");
    m_HideRoutine.Kill();
    m_HideRoutine = Tween::DelayedCall(this, tooltipTime, [this] { Hide(); });
}

} // namespace Corvanta
