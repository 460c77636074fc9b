#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/text/Localisation.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class Selectable;
struct PlayerGameState;

/// A place for a card on a player's panel. A card is in it, and is the panel's, once it is its child.
struct PanelCardSlot {
    SceneObject Object;
    Vector2 Scale{1, 1};
};

/// What cards and tickets ask of the rest of the HUD. A control that is not there is null.
class ICardHud {
public:
    virtual ~ICardHud() = default;

    // The players' panels.
    virtual PanelCardSlot GetAvailableTrainCardPosition(PlayerIdType player) = 0;
    virtual PanelCardSlot GetAvailableDestinationCardPosition(PlayerIdType player) = 0;
    /// Moves the panel's last ticket under `newParent`, where it stands. Empty if the panel has none.
    virtual SceneObject GetNextDestinationCardToDiscard(PlayerIdType player, SceneObject newParent) = 0;
    virtual void UpdateTicketsCount(const PlayerGameState& localPlayer) = 0;

    // For the gamepad.
    virtual Selectable* GetDestinationCardsButton() = 0;
    virtual Selectable* GetConfirmPanelButton() = 0;
    virtual bool GetConfirmPanelShownState() = 0;
    virtual std::vector<Selectable*> GetPlayerPanelButtonsInOrder() = 0;
    virtual void RefreshInputNavigation(bool alsoRefreshOthers) = 0;

    // Overlays.
    virtual bool IsPauseMenuOpen() = 0;
    virtual void ShowToast(const std::string& term, const TermParameters& parameters, float seconds) = 0;
    virtual void CloseToast() = 0;
    virtual void HideTooltip() = 0;
};

} // namespace Corvanta
