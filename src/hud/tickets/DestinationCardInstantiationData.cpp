#include "hud/tickets/DestinationCardInstantiationData.h"

#include "core/Log.h"
#include "hud/tickets/DestinationCardMapProvider.h"
#include "rules/content/map/DestinationCardData.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/state/GameState.h"

namespace Corvanta {

using DestinationTicketUtilities::GetBestConnectedCountryIndex;

constexpr int kPostcardDelayMillis = 500;

DestinationCardInstantiationData::DestinationCardInstantiationData(
    const DestinationCardRawData& ticket, const DestinationCardMapProvider& mapProvider)
    : CardData(&ticket) {
    if (ticket.ConnectsToCountries())
        return;
    MapImage = mapProvider.GetCurrentMapImage();
    City1RelativePosition = mapProvider.GetCityRelativePosition(ticket.CityId1);
    City2RelativePosition = mapProvider.GetCityRelativePosition(ticket.CityId2);
    City1UseOverrideSprite = mapProvider.IsUseOverrideDestinationCardNode(ticket.CityId1);
    City2UseOverrideSprite = mapProvider.IsUseOverrideDestinationCardNode(ticket.CityId2);
}

void DestinationCardInstantiationData::SetCountryTicketInstantiationData(const GameState& model,
                                                                         PlayerIdType player, bool isPostcard,
                                                                         bool wasCompletedOnDraw,
                                                                         bool isEndGame) {
    if (!CardData->ConnectsToCountries())
        return;
    const auto countries = CardData->Countries();
    SkipAnimation = !isPostcard;
    if (!ShowCompletionTick) {
        if (ShowIncompleteCross)
            ConnectedCountry = countries.front();
        return;
    }

    const int best = GetBestConnectedCountryIndex(model, *CardData, player);
    ConnectedCountry = best < 0 ? "" : countries[best];
    AnimationDelayMillis = isPostcard ? kPostcardDelayMillis : 1;
    // A better country can still be reached, so until the end it is the country that gets the tick.
    ShowCompletionTick = isEndGame;

    if (!isPostcard)
        return;
    // Before any claim there is no route to leave out, and so no earlier country either.
    const auto& claimed = model.Player(player).ClaimedRoutes;
    const std::string lastRoute = claimed.empty() ? "" : claimed.back().RouteId;
    const int previous = wasCompletedOnDraw || claimed.empty()
                             ? -1
                             : GetBestConnectedCountryIndex(model, *CardData, player, lastRoute);
    Log::Info(fmt::format("DestinationCardInstantiationData.SetCountryTicketInstantiationData: completed on "
                          "draw [{}], previous country [{}]",
                          wasCompletedOnDraw, previous));
    if (previous == best)
        Log::Error("Country postcard error - the country with the highest points was the same before and "
                   "after claiming " +
                   lastRoute);
    if (previous >= 0)
        PreviousConnectedCountry = countries[previous];
}

} // namespace Corvanta
