/*
 * Keeps tweens in one list that StepAll advances and then clears of finished, killed and
 * targetless ones. Tween and Sequence are handles to a shared State, so copies act on the same
 * tween, and it keeps running with no handle left. Step turns frame time into elapsed time, GoTo
 * turns that into cycles and callbacks, and PlayCycle applies the eased value and passes the time
 * on to the children. A tween added to a sequence is no longer stepped by itself: its parent gives
 * it its time.
 */
#include "engine/motion/Tween.h"

#include "core/Log.h"
#include "core/async/Scheduler.h"
#include "core/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvanta {
namespace {

constexpr double kEnd = std::numeric_limits<double>::infinity();

std::vector<std::shared_ptr<Tween::State>> s_Tweens;

} // namespace

struct Tween::State {
    struct Child {
        double Start;
        std::shared_ptr<State> Tween;
    };

    Weak<const Tracked> Target;
    double Length = 0, Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    std::function<float(float)> Easing;
    std::function<void(float)> Apply;
    Action Begin, Started, Updated, Completed;
    Promise<> Done;

    std::vector<Child> Children; ///< By start, and in the order given where that is equal.
    double LastAppendStart = 0;

    double Elapsed = 0;
    float Speed = 1;
    int Cycle = 0;
    bool IsUnscaled = false, IsPaused = false, IsNested = false;
    bool HasBegun = false, HasCompleted = false, IsKilled = false;

    bool IsActive() const { return Target && !IsKilled && !HasCompleted; }
    bool IsGoingBack() const { return Looping == LoopType::Yoyo && Cycle % 2 == 1; }
    double TotalLength() const { return Delay + Length * (Loops == kForever ? 1 : Loops); }

    /// Plays forward to `elapsed`. Any callback may kill the tween, hence the repeated checks.
    void GoTo(double elapsed) {
        if (!IsActive() || elapsed < Delay)
            return;
        if (!std::exchange(HasBegun, true)) {
            Call(Started);
            Call(Begin);
        }

        // With a delay of 1, a length of 2 and 3 loops the total is 7; at 6 seconds the cycle is
        // int(5 / 2) = 2, played to 0.5. An endless tween is over only when given kEnd, as a
        // sequence does to its children at the end of a cycle.
        const bool isOver = Loops == kForever ? elapsed == kEnd : elapsed >= TotalLength();
        const int cycle = isOver       ? std::max(Loops - 1, Cycle)
                          : Length > 0 ? int((elapsed - Delay) / Length)
                                       : 0;
        // A long frame may skip whole cycles; each is still played to its end, so that the
        // callbacks of children in it run.
        while (IsActive() && Cycle < cycle)
            FinishCycle();
        PlayCycle(isOver || Length <= 0 ? 1 : float((elapsed - Delay) / Length - cycle));
        Call(Updated);

        if (isOver && IsActive()) {
            // Set first, so that a Kill or Complete from the callback does nothing. Invoke is used
            // directly because Call would now refuse.
            HasCompleted = true;
            Invoke(Completed);
            Done.SetResult();
        }
    }

    void Call(const Action& action) const {
        if (action && IsActive())
            Invoke(action);
    }

    void FinishCycle() {
        PlayCycle(1);
        ++Cycle;
        if (!IsGoingBack())
            RewindChildren();
    }

    void RewindChildren() {
        // HasBegun stays set, so Started and Begin run once per tween and not once per cycle.
        for (const auto& [start, child] : Children) {
            child->HasCompleted = false;
            child->Cycle = 0;
            child->RewindChildren();
        }
    }

    void PlayCycle(float progress) {
        if (IsGoingBack() && IsActive())
            return Show(1 - progress);
        const float eased = Easing(progress);
        if (Apply && IsActive())
            Apply(eased);
        // A callback may add children and so move the vector's storage, hence the index and the
        // copy.
        for (size_t i = 0; i < Children.size() && IsActive(); ++i) {
            const Child child = Children[i];
            // At the end children get kEnd, so that rounding can't leave one short of its last
            // value or callback.
            child.Tween->GoTo(progress == 1 ? kEnd : eased * Length - child.Start);
        }
    }

    /// Sets the values of a moment already played, with no callbacks.
    void Show(float progress) {
        const float eased = Easing(progress);
        if (Apply && Target && !IsKilled)
            Apply(eased);
        // Backwards, so that the earliest child writes last. With two children of 1 second in a
        // row on one property, at 0.5 the second shows its start and then the first shows its
        // middle; in the other order the second's start value would win.
        for (auto child = Children.rbegin(); child != Children.rend(); ++child) {
            const double elapsed = eased * Length - child->Start - child->Tween->Delay;
            if (elapsed < child->Tween->Length)
                child->Tween->Show(elapsed <= 0 ? 0 : float(elapsed / child->Tween->Length));
        }
    }

    void Kill() {
        IsKilled = true;
        for (const auto& child : std::vector(Children))
            child.Tween->Kill();
        // Not at once: a destructor may be killing it, and whoever waits would run in the middle of that.
        Scheduler::Post([done = Done] { done.SetResult(); });
    }

    void Step() {
        if (IsPaused || IsNested)
            return;
        Elapsed += Speed * (IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        try {
            GoTo(Elapsed);
        } catch (...) {
            // A tween that throws is logged and killed, and the others still get their step.
            Log::Exception(std::current_exception());
            Kill();
        }
    }
};

Tween::Tween(const Tracked* target, float duration, std::function<void(float)> apply, Action begin)
    : m_State(std::make_shared<State>(State{.Target = target,
                                            .Length = std::max(duration, 0.0f),
                                            .Apply = std::move(apply),
                                            .Begin = std::move(begin)})) {
    if (!target)
        throw std::invalid_argument("A tween needs a target");
    SetEase(Ease::OutQuad);
    s_Tweens.push_back(m_State);
}

Tween Tween::DelayedCall(const Tracked* target, float delay, Action action) {
    return Tween(target, delay, {}).OnComplete(std::move(action));
}

// type_identity_t leaves T to be deduced from the member alone, so that lambdas and floats convert
// to its type. An empty handle ignores the setting.
template <typename T>
Tween Tween::With(T State::* member, std::type_identity_t<T> value) const {
    if (m_State)
        (*m_State).*member = std::move(value);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With(&State::Easing, [ease](float t) { return Evaluate(ease, t); });
}

Tween Tween::SetEase(Curve curve) const {
    return With(&State::Easing, [curve = std::move(curve)](float t) { return curve.Evaluate(t); });
}

Tween Tween::SetDelay(float seconds) const {
    return With(&State::Delay, seconds);
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With(&State::Loops, count < 0 ? kForever : std::max(count, 1)).With(&State::Looping, type);
}

Tween Tween::SetUnscaledTime() const {
    return With(&State::IsUnscaled, true);
}

Tween Tween::OnStart(Action action) const {
    return With(&State::Started, std::move(action));
}

Tween Tween::OnUpdate(Action action) const {
    return With(&State::Updated, std::move(action));
}

Tween Tween::OnComplete(Action action) const {
    return With(&State::Completed, std::move(action));
}

// GoTo only plays forward, so a negative factor becomes 0 and the tween stands still. On a nested
// tween this has no effect, as the parent sets the pace.
void Tween::SetSpeed(float factor) const {
    With(&State::Speed, std::max(factor, 0.0f));
}

void Tween::SetPaused(bool isPaused) const {
    With(&State::IsPaused, isPaused);
}

bool Tween::IsActive() const {
    return m_State && m_State->IsActive();
}

float Tween::Duration() const {
    return m_State ? float(m_State->TotalLength()) : 0;
}

void Tween::Complete() const {
    if (const auto state = m_State; state && state->Loops != kForever)
        state->GoTo(kEnd);
}

void Tween::Kill() const {
    if (IsActive())
        m_State->Kill();
}

Task<> Tween::Done() const {
    return IsActive() ? m_State->Done.GetTask() : CompletedTask();
}

bool Tween::IsTweening(const Tracked* target) {
    return std::ranges::any_of(
        s_Tweens, [&](const auto& state) { return state->Target.Get() == target && state->IsActive(); });
}

void Tween::KillAll(const Tracked* target, bool complete) {
    for (const auto& state : std::vector(s_Tweens)) {
        if (state->Target.Get() != target)
            continue;
        Tween tween;
        tween.m_State = state;
        if (complete)
            tween.Complete();
        // Complete leaves endless tweens alone, so this is what ends them.
        tween.Kill();
    }
}

void Tween::StepAll() {
    // Callbacks may create tweens; working on a copy makes these wait for the next call.
    for (const auto& state : std::vector(s_Tweens))
        state->Step();
    std::erase_if(s_Tweens, [](const auto& state) {
        const bool hasLostItsTarget = !state->Target && !state->HasCompleted && !state->IsKilled;
        // Killed so that whoever awaits Done is released, as no step could complete it any more.
        if (hasLostItsTarget)
            state->Kill();
        return !state->IsActive();
    });
}

void Tween::Reset() {
    s_Tweens.clear();
}

Sequence::Sequence(const Tracked* target) : Tween(target, 0, {}) {
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const {
    // The longest tween so far decides: after one of 1 second joined by one of 3, the next append
    // starts at 3.
    if (m_State)
        m_State->LastAppendStart = m_State->Length;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return m_State ? Add(m_State->LastAppendStart, tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    return Add(time, tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
    return IsActive() ? Append(Tween(m_State->Target.Get(), seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    return IsActive() ? Append(DelayedCall(m_State->Target.Get(), 0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    return IsActive() ? Insert(time, DelayedCall(m_State->Target.Get(), 0, std::move(action))) : *this;
}

Sequence Sequence::Add(double start, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive())
        return *this;
    auto& children = m_State->Children;
    tween.m_State->IsNested = true;
    children.insert(std::ranges::upper_bound(children, start, {}, &State::Child::Start),
                    {start, tween.m_State});
    // The child's length is read here once, so its delay and loops have to be set before it is
    // added: a delay of 0.5 and 2 loops of 1 second, added at 1, stretch a shorter sequence to
    // 3.5.
    m_State->Length = std::max(m_State->Length, start + tween.m_State->TotalLength());
    return *this;
}

} // namespace Corvanta
