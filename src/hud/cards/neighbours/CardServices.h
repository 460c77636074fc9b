/*
 * Passes what cards and tickets ask of the application on to its sound, input and speed objects,
 * one forwarding call per request and with no state of its own.
 */
#pragma once

#include "app/audio/SFXController.h"
#include "app/settings/GameSpeedManager.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "ui/input/ICorvantaInput.h"

namespace Corvanta {

class CardServices : public ICardServices {
public:
    CardServices(SFXController& sfx, ICorvantaInput& input, GameSpeedManager& speed)
        : m_Sfx(sfx), m_Input(input), m_Speed(speed) {}

    void PlaySound(const std::string& id, bool mayOverlap, Action onEnd) override {
        m_Sfx.Play(id, 1, mayOverlap, std::move(onEnd));
    }
    void StopSound(const std::string& id) override { m_Sfx.Stop(id); }
    void SelectSceneObject(SceneObject object) override { m_Input.SelectSceneObject(object); }
    float GetDeckReshuffleTime(float seconds) const override { return m_Speed.GetDeckReshuffleTime(seconds); }

private:
    // Borrowed references: all three objects must outlive this one, and none can be replaced after
    // construction.
    SFXController& m_Sfx;
    ICorvantaInput& m_Input;
    GameSpeedManager& m_Speed;
};

} // namespace Corvanta
