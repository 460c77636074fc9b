#pragma once

#include "engine/scene/Component.h"
#include "ui/screen/AspectRatioManager.h"

namespace Corvanta {

/// Sets how the canvas scales, by platform and by the screen's shape. A match of 0 fits the reference
/// width, and one of 1 its height.
class PlatformCanvasController : public Component {
public:
    AspectRatioType m_AspectRatioType = AspectRatioType::Default;

    void SetPcScalerValues();
    void SetMobileFourThreeScalerValues();
    void SetMobileWidescreenValues();
    void SetCanvasScalerValues(float referenceWidth, float referenceHeight, float match);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;

private:
    enum class Orientation { Unknown, Portrait, Landscape };

    struct CanvasScaler {
        Vector2 Reference{1920, 1080};
        float Match = 0;
        bool Expands = false; ///< The whole reference size always fits, whatever the match.
    };

    void ApplyScaler();

    CanvasScaler m_CanvasScaler;
    Vector2 m_AppliedReference{};
    Vector2 m_MobileWideScreenReferenceResolution{1920, 1080};
    Vector2 m_MobileFourThreeReferenceResolution{1920, 1080};
    Vector2 m_PcReferenceResolution{1920, 1080};
    /// For a phone held upright, whatever its screen's shape.
    Vector2 m_MobilePortraitReferenceResolution{720, 1280};
    float m_MobileWideScreenMatchWidthHeight = 0.8f, m_FourThreeMatchWidthHeight = 0.9f,
          m_PcMatchWidthHeight = 0;
    AspectRatioType m_LastAspectRatioType = AspectRatioType::Default;
    Orientation m_LastOrientation = Orientation::Unknown;
};

} // namespace Corvanta
