/*
 * Registers the card and ticket views in the container, along with the theme manager and the
 * ticket map provider that they share a table with. The views are bound against the given root.
 */
#include "hud/cards/CardBindings.h"

#include "hud/BoundView.h"
#include "hud/cards/combine/CardCombineHand.h"
#include "hud/cards/combine/CardCombineView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/DeckReshuffleView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/cards/piles/TrainDeckUI.h"
#include "hud/cards/themes/ThemeManager.h"
#include "hud/tickets/DestinationCardMapProvider.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"

namespace Corvanta {

void InstallCardBindings(Container& container, SceneObject root) {
    container.Bind<ThemeManager>();
    container.Bind<DestinationCardMapProvider>();
    BindView<TrainDeckUI>(container, root);
    // Has to follow the binding of TrainDeckUI, which is resolved here at once. The id tells the
    // deck's bindings apart from any other BindingManager in the container.
    container.BindInstance<BindingManager>(container.Resolve<TrainDeckUI>().Bindings()).WithId("TrainDeckUI");
    BindView<HandView>(container, root);
    BindView<TrainCardPilesView>(container, root);
    BindView<DeckReshuffleView>(container, root);
    BindView<CardCombineHand>(container, root);
    BindView<CardCombineView>(container, root);
    BindView<DestinationCardProvider>(container, root);
    BindView<DestinationCardsDeckView>(container, root);
    BindView<DestinationCardsHandView>(container, root);
}

} // namespace Corvanta
