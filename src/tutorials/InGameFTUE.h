#pragma once

#include "core/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "multiplayer/records/PlayerIdType.h"
#include "rules/state/CardList.h"
#include "tutorials/GameTutorial.h"

namespace Corvanta {

/// The tutorial game, and the hints that are shown once. Each `TryShow` ends when play may go on.
// TODO: Build the tutorial and its hints; until then they are switched off.
class InGameFTUE {
public:
    bool OpenPopupFlagSet = false;

    bool IsCurrentGameATutorial() const { return false; }
    void SetTutorialState(GameTutorial::State) {}
    /// The first button of the popup that is shown, if there is one.
    SceneObject GetButton1() const { return {}; }
    int GetSeed() const { return 0; }
    std::optional<std::vector<PlayerIdType>> GetPlayerOrderOverride() const { return {}; }
    std::optional<CardList> GetTopTrainCardsOverride() const { return {}; }

    /// Tells whether the player wants more tickets all the same.
    Task<bool> TryShowKettrimTicketsIncompletePopup() { return CompletedTask(true); }

    // These tell whether something was shown.
    Task<bool> TryShowNewFeaturesPopup() { return CompletedTask(false); }
    Task<bool> TryShowOnInitialTicketsDealtPopup() { return CompletedTask(false); }
    Task<bool> TryShowKettrimTurnActionsPopup() { return CompletedTask(false); }
    Task<bool> TryShowKettrimLocomotivesPopup() { return CompletedTask(false); }
    Task<bool> TryShowKettrimRoutesPopup() { return CompletedTask(false); }
    Task<bool> TryShowKettrimTicketsCompletedPopup() { return CompletedTask(false); }
    Task<bool> TryShowRouteClaimedPopup() { return CompletedTask(false); }
    Task<bool> TryShowLocomotiveHint() { return CompletedTask(false); }
    Task<bool> TryShowFerriesHint() { return CompletedTask(false); }
    Task<bool> TryShowTunnelsHint() { return CompletedTask(false); }
    Task<bool> TryShowMountainRouteHint() { return CompletedTask(false); }
    Task<bool> TryShowYarrowinSpecialRouteHint() { return CompletedTask(false); }
    Task<bool> TryShowYarrowinFerriesHint() { return CompletedTask(false); }
    Task<bool> TryShowYarrowinLocomotiveHint() { return CompletedTask(false); }
    Task<bool> TryShowDunmarrowCompleteTicketsHint() { return CompletedTask(false); }
    Task<bool> TryShowRookhallowSouvenirsHint() { return CompletedTask(false); }
    Task<bool> TryShowRookhallowLastSouvenirsHint() { return CompletedTask(false); }
    Task<bool> TryShowRookhallowClaimSouvenirsHint() { return CompletedTask(false); }
    Task<bool> TryShowYarrowinCardCombineHint() { return CompletedTask(false); }
};

} // namespace Corvanta
