/*
 * Adapts HudView to the IBoardHud interface, so that the board's views need not depend on the
 * HUD's own class. Most calls are passed straight on; a few convert the result or fill in an
 * argument. It holds only a pointer to the HUD, so Construct() must come before any other call.
 */
#pragma once

#include "board/IBoardHud.h"
#include "core/data/Lists.h"
#include "hud/HudView.h"

namespace Corvanta {

/// The game's HUD, as the board's views see it.
class BoardHud : public IBoardHud {
public:
    void Construct(HudView& hud) { m_Hud = &hud; }

    Vector2 GetPlayerHudPanelPos(PlayerIdType seat, bool isLocal) override {
        // Gives the panel's world position instead of the panel itself, so callers get a point to
        // aim at and no hold on the HUD's layout.
        return m_Hud->GetPlayerHudPanelRT(seat, isLocal).WorldPosition();
    }
    // The HUD supplies flat points, and each is lifted to z = 0 to make the 3D points the spline
    // runs through: (3, 5) becomes (3, 5, 0).
    Spline GetPlayerCardSpline(PlayerIdType seat) override {
        return Spline::Through(
            Transform(m_Hud->GetPlayerCardSpline(seat), [](Vector2 point) { return Vector3(point, 0); }));
    }
    // Uses the same conversion as the card spline, but the path also depends on whether the seat
    // is the local player's.
    Spline GetPlayerTrainSpline(PlayerIdType seat, bool isLocal) override {
        return Spline::Through(Transform(m_Hud->GetPlayerSpline(seat, isLocal),
                                         [](Vector2 point) { return Vector3(point, 0); }));
    }
    Vector2 GetPlayerSouvenirCountPos(PlayerIdType seat) override {
        return m_Hud->GetPlayerSouvenirCountPos(seat);
    }
    Vector2 GetOpponentSouvenirAnimationTarget(PlayerIdType seat) override {
        return m_Hud->GetOpponentSouvenirAnimationTarget(seat);
    }
    Vector2 GetLocalPlayerMandalaCounterPos() override { return m_Hud->GetLocalPlayerMandalaCounterPos(); }

    void UpdateTrainCount(PlayerIdType seat, int count) override { m_Hud->UpdateTrainCount(seat, count); }
    void UpdateTrainCardsCount(PlayerIdType seat, int count) override {
        m_Hud->UpdateTrainCardsCount(seat, count);
    }
    void UpdateLocalPlayerMandalaCountText() override { m_Hud->UpdateLocalPlayerMandalaCountText(); }

    void SetHudButtonsInteractable(bool isOn) override { m_Hud->SetHudButtonsInteractable(isOn); }
    void ShowEndGameHud(bool isShown, PlayerIdType localSeat) override {
        m_Hud->ShowEndGameHud(isShown, localSeat);
    }
    // Switching off sets the Default pose, and does not bring back whichever pose the character
    // had before.
    void SetCelebrating(PlayerIdType seat, bool isOn) override {
        m_Hud->SetCharacterPose(seat, isOn ? AvatarPoseType::Celebration : AvatarPoseType::Default);
    }
    bool IsPauseMenuOpen() override { return m_Hud->IsPauseMenuOpen(); }
    // The HUD's middle argument is left empty, so through this interface a toast has just a term
    // and a duration.
    void ShowToast(const std::string& term, float seconds) override { m_Hud->ShowToast(term, {}, seconds); }
    void CloseToast() override { m_Hud->CloseToast(); }
    std::vector<Rect> ScreenRectsOverBoard() const override { return m_Hud->ScreenRectsOverBoard(); }

private:
    // Not owned, and null until Construct() has run; the HUD has to outlive this adapter.
    HudView* m_Hud = nullptr;
};

} // namespace Corvanta
