#pragma once

#include "engine/scene/Component.h"
#include "ui/screen/AspectRatioManager.h"

namespace Corvanta {

/// Narrows the main menu's view on a near-square screen, so that the scenery keeps its size there. The
/// scenery is flat, seen by a pinhole camera straight on: the camera object takes the field of view as its
/// `fieldOfView`, and draws the scenery closer by tan(½ × the default) / tan(½ × that).
///
/// Fields: `cam` (the camera object; this component's own when none is given), `defaultCamFoV` (degrees, for
/// the Default and WideScreen screens) and `fourThreeCamZFoV` (for the FourThree ones). The level starts at
/// Default, so a Default screen keeps the template's view until its class changes.
class MainMenuCamZoom : public Component {
public:
    SceneObject m_Cam;
    float m_DefaultCamFoV = 55;
    float m_FourThreeCamZFoV = 42;
    AspectRatioType m_CurrentAspectRatioZoomLevel = AspectRatioType::Default;

    /// The field of view applied last, in degrees.
    float FieldOfView() const { return m_FieldOfView; }

    static constexpr std::string_view kFieldOfView = "fieldOfView";

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override { Follow(); }
    void Update() override { Follow(); }

private:
    /// Applies the field of view of the screen's class once it changes.
    void Follow();

    float m_FieldOfView = m_DefaultCamFoV;
};

} // namespace Corvanta
