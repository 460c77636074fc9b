#pragma once

#include "hud/cards/neighbours/ICardBoard.h"
#include "hud/cards/neighbours/ICardHud.h"

namespace Corvanta {

/// A HUD with no panels, buttons or toasts.
// TODO: Let the HUD's view be the game's `ICardHud`.
class AbsentCardHud : public ICardHud {
public:
    PanelCardSlot GetAvailableTrainCardPosition(PlayerIdType) override { return {}; }
    PanelCardSlot GetAvailableDestinationCardPosition(PlayerIdType) override { return {}; }
    SceneObject GetNextDestinationCardToDiscard(PlayerIdType, SceneObject) override { return {}; }
    void UpdateTicketsCount(const PlayerGameState&) override {}
    Selectable* GetDestinationCardsButton() override { return nullptr; }
    Selectable* GetConfirmPanelButton() override { return nullptr; }
    bool GetConfirmPanelShownState() override { return false; }
    std::vector<Selectable*> GetPlayerPanelButtonsInOrder() override { return {}; }
    void RefreshInputNavigation(bool) override {}
    bool IsPauseMenuOpen() override { return false; }
    void ShowToast(const std::string&, const TermParameters&, float) override {}
    void CloseToast() override {}
    void HideTooltip() override {}
};

/// A board with no pins, on which nothing is placed.
// TODO: Bind an `ICardBoard` over the train placing and the pins.
class AbsentCardBoard : public ICardBoard {
public:
    Task<> DiscardCardsLocalPlayer(const std::vector<TrainColourType>&, TrainCardView&) override {
        return CompletedTask();
    }
    MapPin GetPinForTicket(const std::string&) override { return {}; }
    std::vector<std::string> GetPlayerHighlights(PlayerIdType) override { return {}; }
    void SetPinsActiveForTicket(const std::string&, bool) override {}
};

} // namespace Corvanta
