/*
 * Replaces the favourite ticket's card: it gathers the card's data, adds the map picture and city
 * positions where the ticket joins cities, destroys the old card and has the provider make a new
 * one. City positions are measured once per base map and then reused from a list that grows as
 * maps are shown.
 */
#include "endgame/leaderboards/FavouriteMapManager.h"

#include "engine/scene/Fields.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "rules/content/map/MapData.h"

namespace Corvanta {

CORVANTA_COMPONENT(FavouriteMapManager)

void FavouriteMapManager::ReadFields(const Fields& fields) {
    fields.Require("destinationCardParent", DestinationCardParent);
    fields.Require("ticketCards", m_TicketCards);
}

void FavouriteMapManager::SetFavouriteTicket(const MapRawData& map, const DestinationCardRawData& ticket) {
    m_Map = &map;
    DestinationCardInstantiationData data(ticket);
    data.Parent = DestinationCardParent;
    // A ticket that connects to countries gets neither picture nor city marks from here.
    if (!ticket.ConnectsToCountries()) {
        const CityPositionDataCollection& cities = CitiesOf(map.BaseMapId);
        const auto positionOf = [&](const std::string& city) {
            const CityPositionData* found = cities.Find(city);
            // An unknown city falls back to a default position instead of failing.
            return found ? found->RelativeBoardPosition : Vector2{};
        };
        data.MapImage = Assets::LoadSprite(map.DestinationCardAssetName);
        data.City1RelativePosition = positionOf(ticket.CityId1);
        data.City2RelativePosition = positionOf(ticket.CityId2);
    }

    // Clearing comes before the provider check, so if that throws, no card is left showing.
    ClearFavouriteTicket();
    const auto* cards = m_TicketCards.GetComponent<DestinationCardProvider>();
    if (!cards)
        throw std::logic_error("The favourite ticket has no cards to draw it with");
    m_SpawnedTicket = &cards->InstantiateDestinationCard(map.ThemeId, data);
}

void FavouriteMapManager::ClearFavouriteTicket() {
    if (m_SpawnedTicket)
        m_SpawnedTicket->Object().Destroy();
    m_SpawnedTicket = nullptr;
}

const CityPositionDataCollection& FavouriteMapManager::CitiesOf(const std::string& baseMapId) {
    for (const CityPositionDataCollection& collection : CityPositionDataCollections)
        if (collection.MapId == baseMapId)
            return collection;
    // Growing the vector can move its elements, so a reference from an earlier call may dangle
    // after this; use each result before asking for another map.
    return CityPositionDataCollections.emplace_back(CityPositionDataCollection::FromBoard(baseMapId));
}

} // namespace Corvanta
