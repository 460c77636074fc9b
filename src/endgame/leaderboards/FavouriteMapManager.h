#pragma once

#include "endgame/CityPositionData.h"
#include "engine/scene/Component.h"

namespace Corvanta {

class DestinationCardView;
struct DestinationCardRawData;
struct MapRawData;

/// The statistics page's favourite ticket: the ticket that the player has completed most often, drawn as a
/// card of its map's theme, its two cities marked on the map's small picture.
class FavouriteMapManager : public Component {
public:
    void SetFavouriteTicket(const MapRawData& map, const DestinationCardRawData& ticket);
    /// Removes the card shown, if any.
    void ClearFavouriteTicket();

    const DestinationCardView* ShownTicket() const { return m_SpawnedTicket.Get(); }

    /// Where the cards go.
    SceneObject DestinationCardParent;
    /// The cities of each map that has been shown, measured from its board.
    std::vector<CityPositionDataCollection> CityPositionDataCollections;

protected:
    void ReadFields(const Fields& fields) override;

private:
    const CityPositionDataCollection& CitiesOf(const std::string& baseMapId);

    /// Makes the cards of each kind of ticket.
    SceneObject m_TicketCards;
    Weak<DestinationCardView> m_SpawnedTicket;
    const MapRawData* m_Map = nullptr;
};

} // namespace Corvanta
