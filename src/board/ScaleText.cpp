/*
 * Sizes the city names from the camera's height. The manager gathers the names in Start and, after
 * a frame's updates, hands each a new size if the height or the screen's orientation has changed.
 * Write sets a name back to size 1, which then stands until the next such change.
 */
#include "board/ScaleText.h"

#include "app/switches/PlatformChecker.h"
#include "board/PositionBoardCamera.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"

namespace Corvanta {

CORVANTA_COMPONENT(ScaleText)
CORVANTA_COMPONENT(ScaleTextManager)

void ScaleTextData::ReadFields(const Fields& fields) {
    fields.Read("fontSizeZoomedIn", m_FontSizeZoomedIn);
    fields.Read("fontSizeZoomedOut", m_FontSizeZoomedOut);
}

float ScaleTextData::FontSizeAt(float cameraHeight) const {
    // With the default heights 5 and 20 and sizes 0.6 and 1, a height of 12.5 gives a share of 0.5
    // and so a size of 0.8. Heights outside the range carry on along the same line, down to the
    // minimum size. The two heights must differ, or this divides by zero.
    const float share = (cameraHeight - m_CameraYZoomedInReference) /
                        (m_CameraYZoomedOutReference - m_CameraYZoomedInReference);
    return std::max(m_FontSizeMin, LerpUnclamped(m_FontSizeZoomedIn, m_FontSizeZoomedOut, share));
}

void ScaleText::Write(const BoardCity& city, const BoardGeometry& board) {
    m_UseLargeSettings = city.Kind == BoardNodeKind::Country;
    Object().SetProperty("text", city.Label->Text);
    Object().SetProperty("em", board.LabelFontSize * BoardSpace::kScale);
    Object().SetProperty("country", m_UseLargeSettings);

    const Vector2 offset = BoardSpace::ToLayer(BoardSpace::PointOf(city.Label->Offset));
    // A zero offset has no direction to normalize and stays zero; the name is then centred on its
    // city.
    const Vector2 toRim =
        offset == Vector2() ? offset : glm::normalize(offset) * board.CityRadius * BoardSpace::kScale;
    m_Anchor = BoardSpace::ToLayer(BoardSpace::PointOf(city.Position)) + toRim;
    // The part of the offset beyond the rim. With the rim at 1 and an offset of 3 this is 2, so at
    // size 0.5 the text's centre lies 1 past the rim.
    m_Direction = offset - toRim;
    Object().SetLocalPosition(m_Anchor);
    // In the item's units, whose y points down.
    Object().SetProperty("drift", Vector2(m_Direction.x, -m_Direction.y));
    Scale(1);
}

void ScaleText::Scale(float fontSize) {
    m_Size = fontSize;
    Object().SetProperty("size", fontSize);
}

Rect ScaleText::ScreenRect() const {
    // About the item's origin, which its text is centred on.
    const Vector2 half =
        Vector2(Object().PropertyAs<float>("contentWidth"), Object().PropertyAs<float>("contentHeight")) /
        2.0f;
    const auto onScreen = [&](Vector2 corner) {
        return Object().LocalToWorld((m_Direction + corner) * m_Size) * Screen::CanvasScale();
    };
    const Vector2 first = onScreen(-half), second = onScreen(half);
    return {glm::min(first, second), glm::max(first, second)};
}

void ScaleTextManager::ReadFields(const Fields& fields) {
    fields.Read("names", m_Data);
    fields.Read("mobileNames", m_MobileData);
    fields.Read("largeNames", m_LargeData);
    fields.Read("largeMobileNames", m_LargeDataMobile);
}

void ScaleTextManager::SetZoomedOutHeight(float height) {
    for (ScaleTextData* data : {&m_Data, &m_MobileData, &m_LargeData, &m_LargeDataMobile})
        data->m_CameraYZoomedOutReference = height;
}

const ScaleTextData& ScaleTextManager::DataFor(const ScaleText& name) const {
    if (PlatformChecker::IsMobile())
        return name.UseLargeSettings() ? m_LargeDataMobile : m_MobileData;
    return name.UseLargeSettings() ? m_LargeData : m_Data;
}

void ScaleTextManager::LateUpdate() {
    const float height = m_PositionBoardCamera->Position().y;
    // Upright, the board is fitted to the screen's width and drawn at under half the size that a wide
    // screen gives it; its names grow to stay readable.
    const float growth = Screen::Height() > Screen::Width() ? kUprightGrowth : 1;
    if (Approximately(height, m_CameraHeight) && growth == m_Growth)
        return;
    m_CameraHeight = height;
    m_Growth = growth;
    // Growth is applied after the minimum, so with the default 0.2 an upright screen's smallest
    // size is 0.4.
    for (ScaleText* name : m_Names)
        name->Scale(growth * DataFor(*name).FontSizeAt(height));
}

} // namespace Corvanta
