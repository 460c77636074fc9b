/*
 * Plays a clip by building a Sequence: one linear tween that evaluates the tracks, a callback for
 * each timed event, and a completion that starts the next clip. Starting a clip replaces the
 * motion in its layer's entry, and the entry outlives the motion, so the last clip and its
 * progress can still be asked for. The motions refer to elements of m_Clips, so that list must not
 * change while they run.
 */
#include "engine/motion/Animator.h"

#include "core/Log.h"
#include "core/data/Lists.h"

#include <fmt/format.h>

namespace Corvanta {

CORVANTA_COMPONENT(Animator)

void Animator::Track::ReadFields(const Fields& fields) {
    fields.Require("target", Target);
    fields.Require("property", Property);
    fields.Require("keys", Keys);
}

void Animator::TimedEvent::ReadFields(const Fields& fields) {
    fields.Read("time", Time);
    fields.Require("name", Name);
}

void Animator::Clip::ReadFields(const Fields& fields) {
    fields.Require("name", Name);
    fields.Read("layer", Layer);
    fields.Read("trigger", Trigger);
    fields.Read("next", Next);
    fields.Read("length", Length);
    fields.Read("loops", Loops);
    fields.Read("isInitial", IsInitial);
    fields.Read("tracks", Tracks);
    fields.Read("events", Events);
}

void Animator::Clip::ShowAt(float time) const {
    for (const Track& track : Tracks)
        if (track.Target)
            track.Target.SetProperty(track.Property, track.Keys.Evaluate(time));
}

void Animator::ReadFields(const Fields& fields) {
    fields.Read("clips", m_Clips);
}

void Animator::OnCreated() {
    // The first initial clip of a layer wins, since playing it creates the layer's entry.
    for (const Clip& clip : m_Clips)
        if (clip.IsInitial && !m_Layers.contains(clip.Layer))
            Play(clip);
}

void Animator::Play(std::string_view clip) {
    PlayWhere(&Clip::Name, clip);
}

void Animator::SetTrigger(std::string_view trigger) {
    PlayWhere(&Clip::Trigger, trigger);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetTrigger((value ? "" : "Not") + std::string(name));
}

void Animator::SetSpeed(float speed) {
    m_Speed = speed;
    for (const auto& [layer, playing] : m_Layers)
        playing.Motion.SetSpeed(speed);
}

std::string Animator::CurrentState(const std::string& layer) const {
    const auto playing = m_Layers.find(layer);
    return playing == m_Layers.end() ? "" : playing->second.State;
}

float Animator::NormalizedTime(const std::string& layer) const {
    const auto playing = m_Layers.find(layer);
    return playing == m_Layers.end() ? 0 : playing->second.Progress;
}

std::optional<float> Animator::LengthOf(std::string_view clip) const {
    const Clip* found = FindIf(m_Clips, [&](const Clip& candidate) { return candidate.Name == clip; });
    return found ? std::optional(found->Length) : std::nullopt;
}

void Animator::PlayWhere(std::string Clip::* member, std::string_view value) {
    if (const Clip* clip = FindIf(m_Clips, [&](const Clip& candidate) { return candidate.*member == value; }))
        Play(*clip);
    else
        Log::Mistake(fmt::format("The animator of \"{0}\" has no clip for \"{1}\"", Object().Name(), value));
}

void Animator::Play(const Clip& clip) {
    const Sequence motion(this);
    // Linear, because the keys already hold the clip's timing: under the default OutQuad, half of
    // a 0.3 second clip would show the keys at 0.225 and not at 0.15.
    motion.Append(Tween(this, clip.Length, [this, &clip](float t) {
                      m_Layers[clip.Layer].Progress = t;
                      clip.ShowAt(t * clip.Length);
                  }).SetEase(Ease::Linear));
    // An event later than the clip's length stretches the motion: with length 0.3 and an event at
    // 0.5, the next clip starts at 0.5.
    for (const TimedEvent& event : clip.Events)
        motion.InsertCallback(event.Time, [this, &event] { OnEvent(event.Name); });
    // A looping clip never completes, so its next clip is not started.
    if (!clip.Next.empty())
        motion.OnComplete([this, &clip] { Play(clip.Next); });
    motion.SetLoops(clip.Loops ? Tween::kForever : 1).SetSpeed(m_Speed);

    // Killing the old motion keeps it from completing and starting its own next clip over this
    // one.
    std::exchange(m_Layers[clip.Layer], {clip.Name, motion}).Motion.Kill();
    UpdatePause();
    // Shows the first values now and not only at the next step.
    if (IsEnabled())
        clip.ShowAt(0);
}

void Animator::UpdatePause() {
    for (const auto& [layer, playing] : m_Layers)
        playing.Motion.SetPaused(!IsEnabled());
}

} // namespace Corvanta
