#include "frontend/decor/BoatFollowPath.h"

#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/scene/Fields.h"

#include <numbers>

namespace Corvanta {

CORVANTA_COMPONENT(BoatFollowPath)

namespace {

/// The uniform Catmull-Rom curve between `b` and `c`.
Vector2 CatmullRom(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (3.0f * b - a - 3.0f * c + d) * t3);
}

} // namespace

void BoatFollowPath::ReadFields(const Fields& fields) {
    fields.Read("waypoints", m_SplinePath);
    fields.Read("time", m_Time);
    fields.Read("resolution", m_Resolution);
    fields.Read("lookAhead", m_LookAhead);
    fields.Read("pathMode", m_PathMode);
    fields.Read("lockZ", m_LockZ);
    fields.Read("stepsPerSecond", m_StepsPerSecond);
}

void BoatFollowPath::Start() {
    InitialisePath();
    StartAnimation();
}

void BoatFollowPath::InitialisePath() {
    const SceneObject boat = Object();
    m_TweenPath = Transform(m_SplinePath, [&](Vector2 point) { return boat.LocalToWorld(point); });
    m_SplinePath.clear();
}

// The closed curve through the waypoints, sampled evenly in its parameter, from the start of a lap.
void BoatFollowPath::StartAnimation() {
    m_MyTween.reset();
    const int count = Count(m_TweenPath);
    if (count < 2)
        return;
    PathTween tween;
    const int steps = std::max(1, m_Resolution);
    const auto at = [&](int index) { return m_TweenPath[size_t((index % count + count) % count)]; };
    for (int segment = 0; segment < count; ++segment)
        for (int step = 0; step < steps; ++step)
            tween.Samples.push_back(CatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2),
                                               float(step) / float(steps)));
    m_MyTween = std::move(tween);
    Place();
}

Vector2 BoatFollowPath::PointAt(float fraction) const {
    if (!m_MyTween)
        return Object().WorldPosition();
    const std::vector<Vector2>& samples = m_MyTween->Samples;
    const float wrapped = fraction - std::floor(fraction);
    const float position = wrapped * float(samples.size());
    const size_t index = size_t(position) % samples.size();
    const float t = position - std::floor(position);
    return glm::mix(samples[index], samples[(index + 1) % samples.size()], t);
}

void BoatFollowPath::Update() {
    if (!m_MyTween || m_Time <= 0)
        return;
    m_MyTween->Elapsed = std::fmod(m_MyTween->Elapsed + Time::DeltaTime(), m_Time);
    // Every change to the picture has the whole window drawn again. A slow boat far off is moved on a few
    // times a second, and the idle menu is drawn only then.
    if (m_StepsPerSecond > 0) {
        const auto step = int64_t(std::floor(m_MyTween->Elapsed * float(m_StepsPerSecond)));
        if (std::exchange(m_MyTween->Step, step) == step)
            return;
    }
    Place();
}

void BoatFollowPath::Place() {
    // Without a path of two points there is nowhere to sail, and the boat stays where it was put.
    if (!m_MyTween)
        return;
    const float fraction = m_Time > 0 ? m_MyTween->Elapsed / m_Time : 0;
    const Vector2 here = PointAt(fraction);
    const Vector2 ahead = PointAt(fraction + m_LookAhead) - here;
    // The boat sails about ten pixels a second. Moved by fractions of one, it would change the picture, and
    // so have the whole window drawn again, on every frame; by whole ones, only when it is seen to move.
    Object().SetWorldPosition(glm::round(here));
    if (glm::length(ahead) <= 0)
        return;
    if (m_PathMode == BoatPathMode::Side) {
        Object().SetFlip(ahead.x < 0 ? 180.0f : 0.0f);
        return;
    }
    Object().SetWorldRotation(std::atan2(ahead.y, ahead.x) * 180.0f / std::numbers::pi_v<float>);
}

} // namespace Corvanta
