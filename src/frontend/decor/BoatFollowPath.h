#pragma once

#include "core/data/Enum.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// How the boat faces its way: turned towards it, as seen from above, or mirrored to it, as seen from the
/// side.
BOOST_DEFINE_ENUM_CLASS(BoatPathMode, TopDown, Side)

/// Sails its object round a closed smooth path for ever, one lap in `time` seconds at an even pace of the
/// path's parameter, facing a point a little further on.
///
/// Fields: `waypoints` (points in the boat's own space, taken where the boat stands when it starts), `time`,
/// `resolution` (samples of each stretch between two waypoints), `lookAhead` (a fraction of the path),
/// `pathMode`, `lockZ` (keeps the boat from rolling as it turns; the flat scenery never rolls it),
/// `stepsPerSecond` (how often it is moved on, in whole pixels; none for every frame).
class BoatFollowPath : public Component {
public:
    float m_Time = 300;
    int m_Resolution = 3;
    float m_LookAhead = 0.01f;
    BoatPathMode m_PathMode = BoatPathMode::Side;
    bool m_LockZ = true;
    int m_StepsPerSecond = 0;

    /// Where the path is after that fraction of a lap, in the world.
    Vector2 PointAt(float fraction) const;
    float Elapsed() const { return m_MyTween ? m_MyTween->Elapsed : 0; }

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override { m_MyTween.reset(); }

private:
    void InitialisePath();
    void StartAnimation();
    void Place();

    /// The running lap: the closed curve, sampled evenly in its parameter, and the time into the lap.
    struct PathTween {
        std::vector<Vector2> Samples;
        float Elapsed = 0;
        int64_t Step = -1; ///< The last step at which it was placed.
    };

    std::vector<Vector2> m_SplinePath; ///< The waypoints as the template gives them; gone once in the world.
    std::vector<Vector2> m_TweenPath;  ///< The waypoints in the world.
    std::optional<PathTween> m_MyTween;
};

} // namespace Corvanta
