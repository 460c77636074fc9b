#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// Gives its object, when created, the scale that the template names for the screen's shape.
class ScalePerAspectRatio : public Component {
public:
    void ApplyAspectRatioScale();
    void SetScale(Vector2 scale) { Object().SetLocalScale(scale); }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { ApplyAspectRatioScale(); }

private:
    Vector2 m_DefaultScale{1, 1}, m_FourThreeScale{1, 1}, m_WideScreenScale{1, 1};
};

} // namespace Corvanta
