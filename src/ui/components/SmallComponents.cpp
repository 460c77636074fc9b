// Components that only templates name: no code refers to them, so they need no header.

#include "app/switches/PlatformChecker.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/time/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/text/Localisation.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LocalisedText.h"
#include "engine/widgets/Text.h"

namespace Corvanta {
namespace {

/// Moves a tiled picture by so many tiles a second.
class ScrollingImage : public Component {
protected:
    void ReadFields(const Fields& fields) override {
        m_Image = Object().GetComponent<Image>();
        fields.Read("x", m_Speed.x);
        fields.Read("y", m_Speed.y);
    }

    void Update() override { m_Image->SetTileOffset(m_Image->TileOffset() + m_Speed * Time::DeltaTime()); }

private:
    Weak<Image> m_Image;
    Vector2 m_Speed{};
};
CORVANTA_COMPONENT(ScrollingImage)

/// Stays where it started, whatever its parents do.
class RectTransformLockPosition : public Component {
protected:
    void Start() override { m_StartPosition = Object().WorldPosition(); }
    void LateUpdate() override { Object().SetWorldPosition(m_StartPosition); }

private:
    Vector2 m_StartPosition{};
};
CORVANTA_COMPONENT(RectTransformLockPosition)

/// Lays its object out afresh when it appears and when its text changes.
class ForceScaleWidthOnLocalize : public Component {
public:
    void ForceRebuild() { Object().LayOutNow(); }

protected:
    void OnCreated() override {
        if (auto* text = Object().GetComponent<LocalisedText>())
            text->OnLocalised.Add(this, &ForceScaleWidthOnLocalize::ForceRebuild);
    }

    void OnEnabled() override { ForceRebuild(); }
};
CORVANTA_COMPONENT(ForceScaleWidthOnLocalize)

/// An item raised above its siblings only for the gamepad's highlight needs no layer of its own without one.
class ControllerCanvasRemover : public Component {
protected:
    void Start() override {
        if (!ScriptingDefineChecker::IsVlwUseController())
            Object().SetProperty("z", 0.0f);
    }
};
CORVANTA_COMPONENT(ControllerCanvasRemover)

/// With a gamepad, switches its text to the term of the same name under "Console/".
class LocalizeConsoleOverride : public Component {
protected:
    void OnEnabled() override {
        const Weak text(Object().GetComponent<LocalisedText>());
        if (!ScriptingDefineChecker::IsVlwUseController() ||
            text->Term().find("Console") != std::string::npos)
            return;

        const std::string term = "Console/" + text->Term();
        text->SetTerm(term);
        if (!Localisation::HasTerm(term) || Localisation::Translate(term).empty()) {
            Log::Error("Missing translation for " + term);
            Object().GetComponent<Text>()->SetValue(term);
        }
    }
};
CORVANTA_COMPONENT(LocalizeConsoleOverride)

class PlatformLocTextChanger : public Component {
protected:
    void ReadFields(const Fields& fields) override {
        fields.Read("mobileTextKey", m_MobileTextKey);
        fields.Read("pcTextKey", m_PCTextKey);
    }

    void OnCreated() override {
        Weak(Object().GetComponent<LocalisedText>())
            ->SetTerm(PlatformChecker::IsMobile() ? m_MobileTextKey : m_PCTextKey);
    }

private:
    std::string m_MobileTextKey, m_PCTextKey;
};
CORVANTA_COMPONENT(PlatformLocTextChanger)

class DebugLoggingToggleSceneObject : public Component {
protected:
    void OnCreated() override { Object().SetActive(ScriptingDefineChecker::IsLoggingEnabled()); }
};
CORVANTA_COMPONENT(DebugLoggingToggleSceneObject)

class DisableIfSubBuild : public Component {
protected:
    void OnCreated() override {
        if (ScriptingDefineChecker::IsSubmissionBuild())
            Object().SetActive(false);
    }
};
CORVANTA_COMPONENT(DisableIfSubBuild)

} // namespace
} // namespace Corvanta
