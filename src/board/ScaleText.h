#pragma once

#include "board/BoardSpace.h"

namespace Corvanta {

class PositionBoardCamera;

/// How a name's size follows the camera's height. Size 1 is the one that the board has left room for.
struct ScaleTextData {
    float m_CameraYZoomedInReference = 5, m_CameraYZoomedOutReference = 20;
    float m_FontSizeZoomedIn = 0.6f, m_FontSizeZoomedOut = 1, m_FontSizeMin = 0.2f;

    void ReadFields(const Fields& fields);
    float FontSizeAt(float cameraHeight) const;
};

/// A city's name on the board.
class ScaleText : public Component {
public:
    void Write(const BoardCity& city, const BoardGeometry& board);
    /// Countries' names do.
    bool UseLargeSettings() const { return m_UseLargeSettings; }
    /// A smaller name moves towards its city's rim, and so stays beside it. Only the names' lettering
    /// follows: the item keeps still, on the rim.
    void Scale(float fontSize);
    /// The box of its text, as it is drawn.
    Rect ScreenRect() const;

private:
    bool m_UseLargeSettings = false;
    Vector2 m_Anchor{}, m_Direction{};
    float m_Size = 1;
};

/// Sizes all the names below its object.
class ScaleTextManager : public Component {
public:
    void Construct(PositionBoardCamera& camera) { m_PositionBoardCamera = &camera; }
    /// The height from which the whole board is in sight.
    void SetZoomedOutHeight(float height);

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override { m_Names = Object().GetComponentsInChildren<ScaleText>(true); }
    void LateUpdate() override;

private:
    const ScaleTextData& DataFor(const ScaleText& name) const;

    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    ScaleTextData m_Data, m_MobileData, m_LargeData, m_LargeDataMobile;
    std::vector<ScaleText*> m_Names;
    float m_CameraHeight = 0, m_Growth = 1;
    static constexpr float kUprightGrowth = 2;
};

} // namespace Corvanta
