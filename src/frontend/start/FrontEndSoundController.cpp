#include "app/audio/MusicController.h"
#include "app/audio/SFXController.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

/// The menus' music and ambience. The phone edition keeps its speaker for the ambience alone.
class FrontEndSoundController : public Component {
public:
    static constexpr float kAmbienceFadeSeconds = 1.5f;

    void Construct(MusicController& music, SFXController& sfx) {
        m_MusicController = &music;
        m_SfxController = &sfx;
    }

protected:
    void ReadFields(const Fields& fields) override { fields.Read("musicContentKey", m_MusicContentKey); }

    // The menus' effects are rows of the game's one effects table, loaded with the game, so only the music
    // is content of this scene's own; it comes with the game's files and is read at once.
    void Start() override {
        if (!ScriptingDefineChecker::IsCompanionApp()) {
            m_MusicController->RegisterDynamicAudioContent(AudioContentAsset::Load(m_MusicContentKey));
            m_MusicController->Play("Music_FrontEnd");
        }
        m_SfxController->Play("SFX_MainMenuAmbience");
    }

    void OnDestroyed() override {
        m_MusicController->StopAll();
        m_SfxController->FadeOutSfx("SFX_MainMenuAmbience", kAmbienceFadeSeconds, true);
        m_MusicController->UnloadAllDynamicAudioContent();
        m_SfxController->UnloadAllDynamicAudioContent();
    }

private:
    std::string m_MusicContentKey = "FrontEndMusic";
    MusicController* m_MusicController = nullptr;
    SFXController* m_SfxController = nullptr;
};
CORVANTA_COMPONENT(FrontEndSoundController)

} // namespace Corvanta
