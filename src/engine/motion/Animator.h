#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

#include <map>

namespace Corvanta {

/// Plays the named clips of a template, one at a time on each layer. They run on the game's clock, also
/// while the object is inactive, and pause while this component is switched off.
///
///     Script {
///         type: "Animator"
///         property var clips: [
///             { name: "Opening", trigger: "open", length: 0.3, next: "Open",
///               tracks: [{ target: panel, property: "opacity", keys: [[0, 0], [0.3, 1]] }],
///               events: [{ time: 0.1, name: "Whoosh" }] },
///             { name: "Open" }
///         ]
///     }
///
/// A clip may also have a `layer`, and may be marked `loops` or `isInitial`.
class Animator : public Component {
public:
    /// An unknown name is recorded as a mistake.
    void Play(std::string_view clip);
    void SetTrigger(std::string_view trigger);

    /// Fires the trigger of that name, or "Not" and that name.
    void SetBool(std::string_view name, bool value);

    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);

    /// The clip that plays or has last played; empty if none has.
    std::string CurrentState(const std::string& layer = "") const;

    /// How far the current clip of the layer has come: 0 at its start, 1 at its end. 0 if none has played.
    float NormalizedTime(const std::string& layer = "") const;

    /// In seconds at speed 1; absent if there is no such clip.
    std::optional<float> LengthOf(std::string_view clip) const;

    /// Raised with the name of a timed event when its clip gets there.
    Event<std::string> OnEvent;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override { UpdatePause(); }
    void OnDisabled() override { UpdatePause(); }

private:
    struct Track {
        SceneObject Target;
        std::string Property;
        Curve Keys;

        void ReadFields(const Fields& fields);
    };

    struct TimedEvent {
        float Time = 0;
        std::string Name;

        void ReadFields(const Fields& fields);
    };

    struct Clip {
        std::string Name, Layer, Trigger, Next;
        float Length = 0;
        bool Loops = false, IsInitial = false;
        std::vector<Track> Tracks;
        std::vector<TimedEvent> Events;

        void ReadFields(const Fields& fields);
        void ShowAt(float time) const;
    };

    struct Playing {
        std::string State;
        Tween Motion;
        float Progress = 0;
    };

    void PlayWhere(std::string Clip::* member, std::string_view value);
    void Play(const Clip& clip);
    void UpdatePause();

    std::vector<Clip> m_Clips;
    std::map<std::string, Playing> m_Layers;
    float m_Speed = 1;
};

} // namespace Corvanta
