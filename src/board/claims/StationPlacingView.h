#pragma once

#include "board/ScaleWithZoom.h"
#include "core/data/OrderedMap.h"
#include "engine/scene/Assets.h"
#include "multiplayer/records/PlayerIdType.h"

namespace Corvanta {

class GameSpeedManager;
class IBoardHud;
class SFXController;
class ScreenPositioningService;

/// Makes each seat's stations, from a template that has a `tint`.
class StationTokenProvider : public Component {
public:
    void SetPlayerColour(PlayerIdType seat, Colour colour) { m_Tints[seat] = colour; }
    /// Throws for a seat that has no colour.
    SceneObject GetStationTokenForPlayer(PlayerIdType seat, SceneObject parent) const;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Template m_StationTemplate;
    OrderedMap<PlayerIdType, Colour> m_Tints;
};

/// Puts stations on cities. A city that has one is left as it is.
class StationPlacingView : public Component, public IScalable {
public:
    void Construct(IBoardHud& hud, BoardView& board, StationTokenProvider& tokens, SFXController& sfx,
                   GameSpeedManager& gameSpeed, ScreenPositioningService& positioning);

    /// From the seat's panel, by way of the middle of the screen.
    Task<> PlaceStation(const std::string& cityId, PlayerIdType seat, bool isLocal);
    void PlaceStationInstant(const std::string& cityId, PlayerIdType seat);
    /// At the normal speed.
    float TotalPlacingTime() const { return 2 * m_TravelTime + m_Interval; }

    void SetScale(Vector2 scale) override;

protected:
    void ReadFields(const Fields& fields) override;

private:
    void Settle(SceneObject token, Vector3 point) const;

    IBoardHud* m_Hud = nullptr;
    BoardView* m_BoardView = nullptr;
    StationTokenProvider* m_StationTokenProvider = nullptr;
    SFXController* m_SfxController = nullptr;
    GameSpeedManager* m_GameSpeedManager = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;

    float m_ScreenMiddleRotation = 0, m_ScreenMiddleScale = 4, m_TravelTime = 1, m_Interval = 0.2f;
    OrderedMap<std::string, SceneObject> m_PlacedStations;
    Vector2 m_Scale{1, 1};
};

} // namespace Corvanta
