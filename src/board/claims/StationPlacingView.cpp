/*
 * Puts station tokens on cities, either with a flight from the seat's HUD panel or at once. Both
 * ways take a tinted token from StationTokenProvider, enter it in m_PlacedStations under the
 * city's id and end in Settle, which hangs it under the board's StationsParent. A token in flight
 * is still a child of this view, so the zoom scale reaches it when it settles. Construct has to
 * run before stations are placed or scaled, because the pointers it sets start as null.
 */
#include "board/claims/StationPlacingView.h"

#include "app/audio/SFXController.h"
#include "app/settings/GameSpeedManager.h"
#include "board/BoardView.h"
#include "board/FlightToBoard.h"
#include "board/IBoardHud.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(StationTokenProvider)
CORVANTA_COMPONENT(StationPlacingView)

void StationTokenProvider::ReadFields(const Fields& fields) {
    fields.Require("stationTemplate", m_StationTemplate);
}

// The colour is looked up before the template is instantiated, so a seat without one throws before
// a stray token exists.
SceneObject StationTokenProvider::GetStationTokenForPlayer(PlayerIdType seat, SceneObject parent) const {
    const Colour tint = m_Tints.at(seat);
    const SceneObject token = m_StationTemplate.Instantiate(parent);
    token.SetProperty("tint", tint);
    return token;
}

// Keeps plain pointers to its arguments, so they must outlive this view.
void StationPlacingView::Construct(IBoardHud& hud, BoardView& board, StationTokenProvider& tokens,
                                   SFXController& sfx, GameSpeedManager& gameSpeed,
                                   ScreenPositioningService& positioning) {
    m_Hud = &hud;
    m_BoardView = &board;
    m_StationTokenProvider = &tokens;
    m_SfxController = &sfx;
    m_GameSpeedManager = &gameSpeed;
    m_ScreenPositioningService = &positioning;
}

void StationPlacingView::ReadFields(const Fields& fields) {
    fields.Read("screenMiddleRotation", m_ScreenMiddleRotation);
    fields.Read("travelTime", m_TravelTime);
    fields.Read("interval", m_Interval);
}

Task<> StationPlacingView::PlaceStation(const std::string& cityId, PlayerIdType seat, bool isLocal) {
    if (m_PlacedStations.contains(cityId))
        return CompletedTask();
    const Vector3 city = m_BoardView->GetCityData(cityId).CityLocator();
    // The city is entered before the flight begins, so a second call for it during the flight
    // returns at the check above and makes no second token.
    const SceneObject token =
        m_PlacedStations.Add(cityId, m_StationTokenProvider->GetStationTokenForPlayer(seat, Object()));
    token.SetWorldPosition(m_Hud->GetPlayerHudPanelPos(seat, isLocal));
    m_SfxController->Play("SFX_TrainCardFan");

    // The view's origin is the middle of the screen. The board is flat, so there is no point nearer the
    // camera to pass through: the station grows there instead, as if held up to the eye.
    const float time = m_GameSpeedManager->GetPlacingTime(m_TravelTime);
    // At the default times and normal speed the station reaches the middle at 1 s, waits until 1.2
    // s and lands at 2.2 s, the sum TotalPlacingTime gives. The game speed changes the two moves
    // but not the pause.
    return Sequence(this)
        .Append(Tweens::MoveLocal(token, {0, 0}, time))
        .Join(Tweens::Scale(token, Vector2(m_ScreenMiddleScale), time))
        .Join(Tweens::Rotate(token, m_ScreenMiddleRotation, time))
        .AppendInterval(m_Interval)
        .Append(FlyToBoard(token, city, m_Scale.x, *m_ScreenPositioningService, time))
        .Join(Tweens::Rotate(token, 0, time))
        .OnComplete([=, this] {
            // FlyToBoard was given the scale from when the sequence was built. Settle applies the
            // current m_Scale, so a zoom during the flight is caught up here.
            Settle(token, city);
            m_SfxController->Play("SFX_StationPlacement");
        })
        .Done();
}

void StationPlacingView::PlaceStationInstant(const std::string& cityId, PlayerIdType seat) {
    if (m_PlacedStations.contains(cityId))
        return;
    const Vector3 city = m_BoardView->GetCityData(cityId).CityLocator();
    Settle(m_PlacedStations.Add(cityId, m_StationTokenProvider->GetStationTokenForPlayer(seat, Object())),
           city);
}

void StationPlacingView::Settle(SceneObject token, Vector3 point) const {
    token.SetParent(m_BoardView->StationsParent(), false);
    token.SetLocalScale(m_Scale);
    BoardSpace::Place(token, {point});
}

// The scale is stored for stations that settle later, then applied to those already under
// StationsParent.
void StationPlacingView::SetScale(Vector2 scale) {
    m_Scale = scale;
    for (const SceneObject& token : m_BoardView->StationsParent().Children())
        token.SetLocalScale(scale);
}

} // namespace Corvanta
