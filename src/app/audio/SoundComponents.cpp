#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/records/LobbyData.h"
#include "rules/content/DataProvider.h"

// The components by which templates make sound.

namespace Corvanta {

/// Lets the clips of an `Animator` on its object play sounds: a timed event "SFX_Name" starts one, and
/// "StopSFX_Name" stops it.
class PlaySFX : public Component {
public:
    void Construct(SFXController& sfx) { m_SFXController = &sfx; }

    void OnPlaySFX(const std::string& effectName) { m_SFXController->Play(effectName); }
    void OnStopSFX(const std::string& effectName) { m_SFXController->Stop(effectName); }

protected:
    void OnCreated() override {
        if (auto* animator = Object().GetComponent<Animator>())
            animator->OnEvent.Add(this, [this](const std::string& name) {
                if (name.starts_with("SFX_"))
                    OnPlaySFX(name);
                else if (constexpr std::string_view kStop = "Stop"; name.starts_with("StopSFX_"))
                    OnStopSFX(name.substr(kStop.size()));
            });
    }

private:
    SFXController* m_SFXController = nullptr;
};
CORVANTA_COMPONENT(PlaySFX)

class PlaySFXOnHover : public Component, public IPointerHandler {
public:
    void Construct(SFXController& sfx) { m_SFXController = &sfx; }

    void OnPointerEnter(const PointerEvent&) override {
        if (const auto* button = Object().GetComponent<Button>(); button && button->IsInteractable())
            m_SFXController->Play("SFX_Hover");
    }

private:
    SFXController* m_SFXController = nullptr;
};
CORVANTA_COMPONENT(PlaySFXOnHover)

/// Plays the map's music for as long as the game scene lives.
class InGameSoundController : public Component {
public:
    void Construct(MusicController& music, SFXController& sfx, ICurrentLobbyProvider& currentLobby,
                   DataProvider& dataProvider) {
        m_MusicController = &music;
        m_SfxController = &sfx;
        m_CurrentLobbyProvider = &currentLobby;
        m_DataProvider = &dataProvider;
    }

protected:
    void Start() override {
        const LobbyPtr lobby = m_CurrentLobbyProvider->CurrentLobbyData();
        const MapRawData* map =
            lobby ? m_DataProvider->m_Maps.GetMapData(lobby->LobbyRoomData.MapName) : nullptr;
        // The game's sound effects are among those every scene shares, so only its music is its own.
        if (!map || ScriptingDefineChecker::IsCompanionApp())
            return;
        m_MusicController->RegisterDynamicAudioContent(AudioContentAsset::Load("GameMusic"));
        m_MusicController->Play(map->MusicId);
    }

    void OnDestroyed() override {
        for (AudioController* controller :
             std::array<AudioController*, 2>{m_MusicController, m_SfxController}) {
            controller->StopAll();
            controller->UnloadAllDynamicAudioContent();
        }
    }

private:
    MusicController* m_MusicController = nullptr;
    SFXController* m_SfxController = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    DataProvider* m_DataProvider = nullptr;
};
CORVANTA_COMPONENT(InGameSoundController)

} // namespace Corvanta
