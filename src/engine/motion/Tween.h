#pragma once

#include "core/Event.h"
#include "core/async/Task.h"
#include "engine/motion/Easing.h"

#include <functional>
#include <memory>

namespace Corvanta {

enum class LoopType { Restart, Yoyo };

/// A change over time, on the game's clock. It plays from the next tween step on, lands exactly on its end
/// value and completes once. This is a handle; a default or ended one ignores every call.
///
/// A tween has a target, and is killed when that is gone. Its functions may capture the target.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Calls `apply` with the eased progress. `begin` runs once, just before the first such call.
    Tween(const Tracked* target, float duration, std::function<void(float)> apply, Action begin = {});

    /// From whatever `get` gives when the tween begins.
    template <typename T>
    static Tween To(const Tracked* target, std::function<std::type_identity_t<T>()> get,
                    std::function<void(std::type_identity_t<T>)> set, T end, float duration) {
        const auto start = std::make_shared<T>();
        return Tween(
            target, duration, [=](float t) { set(LerpUnclamped(*start, end, t)); }, [=] { *start = get(); });
    }

    static Tween DelayedCall(const Tracked* target, float delay, Action action);

    // Set these before it begins. The ease is `OutQuad` for a tween and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaledTime() const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;

    /// With its delay and all loops.
    float Duration() const;

    void SetSpeed(float factor) const;
    void SetPaused(bool isPaused) const;

    /// Jumps to the end and completes. One that loops for ever ignores this.
    void Complete() const;

    /// Stops where it is, and never completes.
    void Kill() const;

    /// Ends when the tween is completed or killed.
    Task<> Done() const;

    // All the tweens of one target.
    static bool IsTweening(const Tracked* target);
    static void KillAll(const Tracked* target, bool complete = false);

    /// The engine's step of the frame, and its end.
    static void StepAll();
    static void Reset();

    struct State;

private:
    friend class Sequence;

    template <typename T>
    Tween With(T State::* member, std::type_identity_t<T> value) const;

    std::shared_ptr<State> m_State;
};

/// Tweens on one time line. It takes over those it is given: they play, complete and die with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Tracked* target);

    Sequence Append(Tween tween) const;

    /// Starts together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;

private:
    Sequence Add(double start, const Tween& tween) const;
};

} // namespace Corvanta
