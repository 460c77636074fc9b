#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// Darkens all of the board but its highlighted tracks and its cities. Its object has a `brightness`.
class BoardDimmer : public Component {
public:
    void SetBoardDim(bool isDim);
    bool IsDim() const { return Object().PropertyAs<float>("brightness") < m_BrightIntensity; }

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override { SetBoardDim(false); }

private:
    float m_DimIntensity = 0, m_BrightIntensity = 1;
};

} // namespace Corvanta
