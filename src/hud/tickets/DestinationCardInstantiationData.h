#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class DestinationCardMapProvider;
class DestinationCardView;
class GameState;
struct DestinationCardRawData;

/// All that a ticket card is built from.
struct DestinationCardInstantiationData {
    /// The card will have no map.
    explicit DestinationCardInstantiationData(const DestinationCardRawData& ticket) : CardData(&ticket) {}
    DestinationCardInstantiationData(const DestinationCardRawData& ticket,
                                     const DestinationCardMapProvider& mapProvider);

    /// Set `ShowCompletionTick` and `ShowIncompleteCross` first. It leaves other tickets as they are.
    void SetCountryTicketInstantiationData(const GameState& model, PlayerIdType player, bool isPostcard,
                                           bool wasCompletedOnDraw, bool isEndGame);
    bool IsFirstCountryCompletion() const { return PreviousConnectedCountry.empty(); }

    SceneObject Parent;
    const DestinationCardRawData* CardData;
    bool Interactable = false;
    bool ShowCompletionTick = false, ShowIncompleteCross = false;
    bool ShowMandalaComplete = false, ShowStationIcon = false;

    /// A card whose parent and place the new one takes.
    DestinationCardView* PlaceholderCard = nullptr;
    bool DestroyPlaceholderCard = false;

    // The small map. Positions run from 0 to 1 across the board.
    Sprite MapImage;
    Vector2 City1RelativePosition{}, City2RelativePosition{};
    bool City1UseOverrideSprite = false, City2UseOverrideSprite = false;

    // Country tickets.
    std::string ConnectedCountry, PreviousConnectedCountry;
    bool SkipAnimation = false;
    int AnimationDelayMillis = 0;
};

} // namespace Corvanta
