#include "hud/popups/TooltipUI.h"

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "engine/system/Screen.h"
#include "hud/IHudBoard.h"
#include "hud/popups/ScreenPlacement.h"

namespace Corvanta {

namespace {

/// The hints on combining cards name a button, so each console has its own.
std::string TermForPlatform(std::string_view term) {
    static const std::map<std::string_view, std::string> kConsoleTerms = {
        {LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_ENOUGH_LOCOS, "Console/Text/YarrowinEnoughLoco"},
        {LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_ENOUGH_TRAIN_CARDS,
         "Console/Text/YarrowinEnoughTrains"},
        {LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_NOT_ENOUGH_LOCOS,
         "Console/Text/YarrowinNotEnoughLoco"},
        {LocKeys::InGame::TEXT_TOOLTIP_YARROWIN_CARD_COMBINE_NOT_ENOUGH_TRAIN_CARDS,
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
    // A hint at a track, chosen or merely tapped, leaves it in sight.
    std::vector<Rect> avoid = m_Board->SelectedRoutesOnScreen();
    const std::vector<Rect> tapped = m_Board->RouteAtOnScreen(screenPosition);
    avoid.insert(avoid.end(), tapped.begin(), tapped.end());
    const Rect place =
        ScreenPlacement::BesidePoint(screenPosition, bubble.Size() * Screen::CanvasScale(), avoid, screen);
    UI().GetObject("TooltipPanel").SetScreenPosition(screenPosition);
    const Vector2 offset = (place.Centre() - screenPosition) / Screen::CanvasScale();
    bubble.SetProperty("offsetX", offset.x);
    bubble.SetProperty("offsetY", offset.y);
    UI().RestartTween("TooltipPanel");
    m_HideRoutine.Kill();
    m_HideRoutine = Tween::DelayedCall(this, tooltipTime, [this] { Hide(); });
}

} // namespace Corvanta
