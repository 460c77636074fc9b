/*
 * Fills the container for the HUD: first the plain services, then the views, whose templates are
 * looked for below `root`. Nothing is built up or shown here; the function only says what can be
 * asked for and under which type. `HudServices` ties the parts together, since the views reach the
 * game and each other through it.
 */
#include "hud/HudBindings.h"

#include "frontend/popups/NativeInviteRequirementView.h"
#include "hud/ClaimRoutePreview.h"
#include "hud/HudServices.h"
#include "hud/HudView.h"
#include "hud/PauseMenuTable.h"
#include "hud/overlays/AwayNoticeView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/overlays/ShowPlayerOrderView.h"
#include "hud/players/PlatformLine.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "hud/players/PlayerStatsPopupView.h"
#include "hud/players/TurnTimerView.h"
#include "hud/popups/ChatMenuView.h"
#include "hud/popups/MessagePopupInGame.h"
#include "hud/popups/MyGamesMenuInGame.h"
#include "hud/popups/ToastManager.h"
#include "hud/popups/TooltipUI.h"
#include "session/viewstates/turn/ConfirmStationUI.h"
#include "tutorials/InGameFTUEPopupView.h"

namespace Corvanta {

void InstallHudBindings(Container& container, SceneObject root) {
    // Some of its members are bound further down, such as the toasts and the tooltip, and others,
    // such as the game state, by other installers. As references they cannot be null, so it can be
    // resolved only once all of these are bound.
    container.Bind<HudServices>();
    container.Bind<PlayerAvatarProvider>();
    container.Bind<PlatformLine>();
    container.Bind<IPauseMenuTable, PauseMenuTable>();
    container.Bind<MyGamesController>();
    // The list of the player's other games is the front end's template, placed in the game scene.
    if (const SceneObject list = root.Find("MyGamesMenuUI"))
        if (auto* ui = list.GetComponent<UITools::BindingManager>())
            container.BindInstance(*ui).WithId(MyGamesMenuInGame::kTemplate);
    // Bound whether or not the list was found. Without the object or its binding manager, nothing
    // stands under `kTemplate`.
    container.Bind<MyGamesMenuInGame>();

    // The cards ask for `ICardHud` and so need not know the whole HUD.
    BindView<HudView>(container, root).AlsoAs<ICardHud>();
    BindView<TurnTimerView>(container, root).AlsoAs<ITurnTimerView>();
    BindView<PlayerStatsPopupView>(container, root);
    BindView<ShowPlayerOrderView>(container, root);
    BindView<PassAndPlayView>(container, root);
    BindView<CompanionAppView>(container, root);
    BindView<AwayNoticeView>(container, root);
    BindView<NativeInviteRequirementView>(container, root);
    BindView<ToastManager>(container, root);
    BindView<TooltipUI>(container, root);
    BindView<ClaimRoutePreview>(container, root);
    BindView<ConfirmStationUI>(container, root);
    BindView<MessagePopupInGame>(container, root);
    BindView<ChatMenuView>(container, root);
    BindView<InGameFTUEPopupView>(container, root);
}

} // namespace Corvanta
