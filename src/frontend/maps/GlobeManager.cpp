#include "frontend/maps/GlobeManager.h"

#include "core/time/Clock.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(GlobeManager)

void CountryData::ReadFields(const Fields& fields) {
    fields.Read("rotation", Rotation);
    fields.Read("scale", Scale);
    fields.Read("highlight", Highlight);
    fields.Read("landmark", Landmark);
}

void GlobeManager::ReadFields(const Fields& fields) {
    fields.Require("globe", m_Globe);
    fields.Read("panel", m_Panel);
    fields.Read("countries", m_Countries);
    fields.Read("pixelsPerDegree", m_PixelsPerDegree);
    fields.Read("rotationTime", m_RotationTime);
    fields.Read("highlightTime", m_HighlightTime);
    fields.Read("landmarkTime", m_LandmarkTime);
    fields.Read("highlightDelay", m_HighlightDelay);
    fields.Read("landmarkDelay", m_LandmarkDelay);
    m_Countries.resize(boost::mp11::mp_size<boost::describe::describe_enumerators<MapPositions>>::value);
}

const CountryData& GlobeManager::GetCountryData(MapPositions position) const {
    return m_Countries.at(size_t(position));
}

Vector2 GlobeManager::PanFor(const CountryData& country) const {
    return -Vector2{country.Rotation.y, country.Rotation.x} * m_PixelsPerDegree;
}

void GlobeManager::Start() {
    const CountryData& first = GetCountryData(MapPositions::Kettrim);
    Place(first.Rotation, PanFor(first), m_Globe.LocalScale().x * kUnitScale);
}

void GlobeManager::Show(bool isShown) {
    if (m_Panel)
        m_Panel.SetActive(isShown);
}

// The pan is the picture's place at unit scale; zooming in moves it further.
void GlobeManager::Place(Vector3 rotation, Vector2 pan, float scale) const {
    const float factor = scale / kUnitScale;
    m_Globe.SetLocalScale({factor, factor});
    m_Globe.SetLocalPosition(pan * factor);
    m_Globe.SetLocalRotation(rotation.z);
}

void GlobeManager::RotateGlobe(MapPositions position) {
    for (const CountryData& country : m_Countries) {
        if (country.Highlight) {
            country.Highlight.SetActive(false);
            country.Highlight.SetAlpha(0);
        }
        if (country.Landmark)
            country.Landmark.SetActive(false);
    }
    m_RotationRoutine.reset();
    m_HighlightRoutine.reset();
    m_LandmarkRoutine.reset();

    const CountryData& target = GetCountryData(position);
    // The turn starts from wherever an earlier one stopped.
    const float startScale = m_Globe.LocalScale().x * kUnitScale;
    const Vector2 startPan = m_Globe.LocalPosition() / (startScale / kUnitScale);
    const Vector3 startRotation{0, 0, m_Globe.LocalRotation()};
    const Vector2 targetPan = PanFor(target);
    m_RotationRoutine =
        Routine{.Duration = m_RotationTime, .Step = [=, this](float t) {
                    const float e = std::clamp(Evaluate(m_RotationEase, t / m_RotationTime), 0.0f, 1.0f);
                    const float roll =
                        startRotation.z + std::remainder(target.Rotation.z - startRotation.z, 360.0f) * e;
                    Place({0, 0, roll}, startPan + (targetPan - startPan) * e,
                          startScale + (target.Scale.x - startScale) * e);
                }};
    if (const SceneObject highlight = target.Highlight) {
        highlight.SetActive(true);
        m_HighlightRoutine = Routine{
            .Delay = m_HighlightDelay, .Duration = m_HighlightTime, .Step = [=, this](float t) {
                highlight.SetAlpha(std::clamp(Evaluate(m_RotationEase, t / m_HighlightTime), 0.0f, 1.0f));
            }};
    }
    if (const SceneObject landmark = target.Landmark) {
        landmark.SetLocalScale({0, 0});
        landmark.SetActive(true);
        m_LandmarkRoutine =
            Routine{.Delay = m_LandmarkDelay, .Duration = m_LandmarkTime, .Step = [=, this](float t) {
                        const float s = std::clamp(Evaluate(m_LandmarkEase, t / m_LandmarkTime), 0.0f, 1.0f);
                        landmark.SetLocalScale({s, s});
                    }};
    }
    // Each routine takes its first step in this frame.
    for (auto* routine : {&m_RotationRoutine, &m_HighlightRoutine, &m_LandmarkRoutine})
        Advance(*routine, 0);
}

void GlobeManager::Update() {
    const float deltaTime = Time::DeltaTime();
    for (auto* routine : {&m_RotationRoutine, &m_HighlightRoutine, &m_LandmarkRoutine})
        Advance(*routine, deltaTime);
}

// Like the turn, a routine ends once its time is up, without a last step to the exact end.
void GlobeManager::Advance(std::optional<Routine>& routine, float deltaTime) {
    if (!routine)
        return;
    if (routine->Delay > 0) {
        routine->Delay -= deltaTime;
        if (routine->Delay > 0)
            return;
        deltaTime = 0;
    }
    routine->Elapsed += deltaTime;
    if (routine->Elapsed >= routine->Duration) {
        routine.reset();
        return;
    }
    routine->Step(routine->Elapsed);
}

} // namespace Corvanta
