#pragma once

#include "core/data/Enum.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// The regions of the globe, named as their base maps.
BOOST_DEFINE_ENUM_CLASS(MapPositions, Kettrim, Brennor, Yarrowin, Dunmarrow, Eskervale, Rookhallow, Grisvald)

/// How the globe shows one region. Fields: `rotation` (degrees: the latitude and longitude of the region,
/// which the turn brings to the middle, and a roll), `scale`, `highlight` and `landmark` (both optional).
struct CountryData {
    Vector3 Rotation{};
    Vector3 Scale{18, 18, 18};
    SceneObject Highlight; ///< Fades in over the region. A flat picture, so its own opacity is what fades.
    SceneObject Landmark;  ///< Grows on the region.

    void ReadFields(const Fields& fields);
};

/// The globe behind the map choice: a disc through which the world's picture turns and zooms to the region
/// of the chosen map, whose outline then fades in and whose landmark grows.
///
/// Fields: `globe` (the picture that moves), `panel` (shown and hidden with the globe), `countries` (one
/// record for each of `MapPositions`, in its order), `pixelsPerDegree`, and the times and delays.
class GlobeManager : public Component {
public:
    /// The scale at which the picture shows at its own size.
    static constexpr float kUnitScale = 18;

    const CountryData& GetCountryData(MapPositions position) const;
    void Show(bool isShown);
    void RotateGlobe(MapPositions position);

    /// The picture's place, turn and zoom for a region's record.
    Vector2 PanFor(const CountryData& country) const;

    float m_RotationTime = 1.0f, m_HighlightTime = 1.5f, m_LandmarkTime = 1.5f;
    float m_HighlightDelay = 0.5f, m_LandmarkDelay = 0.4f;
    Ease m_RotationEase = Ease::InOutQuint, m_LandmarkEase = Ease::InOutQuint;

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    /// A routine that runs once a frame: it waits, then runs for its time.
    struct Routine {
        float Delay = 0, Duration = 0, Elapsed = 0;
        std::function<void(float)> Step; ///< Given the time since the wait ended.
    };
    void Advance(std::optional<Routine>& routine, float deltaTime);
    void Place(Vector3 rotation, Vector2 pan, float scale) const;

    SceneObject m_Globe, m_Panel;
    std::vector<CountryData> m_Countries;
    float m_PixelsPerDegree = 4;
    std::optional<Routine> m_RotationRoutine, m_HighlightRoutine, m_LandmarkRoutine;
};

} // namespace Corvanta
