#include "session/viewstates/turn/ConfirmStationUI.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/async/Wait.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Selectable.h"
#include "hud/cards/CardSymbol.h"

namespace Corvanta {

void ConfirmStationUI::Show(const std::string& cityName, TrainColourType colour, int nonLocoCount,
                            int locoCount) {
    const bool usesController = ScriptingDefineChecker::IsVlwUseController();
    if (usesController && m_IsShown)
        return;

    UI().ShowSceneObject("Panel", true);
    OnClick("CancelButton", [this] { OnStationCancelledCB(); });
    OnClick("CloseButton", [this] { OnStationCancelledCB(); });
    OnClick("ConfirmButton", [this] { OnStationConfirmedCB(); });

    const TermParameters parameters{
        {"CityName", cityName},
        {"Symbol", CardSymbolText(colour)},
        {"SymbolNumber", std::to_string(nonLocoCount > 0 ? nonLocoCount : locoCount)},
        {"LocoNumber", std::to_string(locoCount)},
    };
    UI().SetTextLocField("Message",
                         nonLocoCount > 0 && locoCount > 0 ? LocKeys::InGame::TEXT_STATION_CONFIRM_BODY_LOCO
                                                           : LocKeys::InGame::TEXT_STATION_CONFIRM_BODY,
                         parameters);

    if (!usesController)
        return;
    m_IsShown = true;
    UI().ShowSceneObject("CloseButton", false);
    SelectConfirmButtonSoon();
}

void ConfirmStationUI::Hide() {
    UI().ShowSceneObject("Panel", false);
    m_IsShown = false;
}

Task<> ConfirmStationUI::SelectConfirmButtonSoon() {
    co_await WaitForSeconds(kSelectConfirmDelay);
    // Left and right between the two buttons are the template's, which lays them side by side.
    Selection::Set(UI().GetObject("ConfirmButton"));
}

CORVANTA_COMPONENT(ConfirmStationUI)

} // namespace Corvanta
