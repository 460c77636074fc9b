#include "board/CityNodeView.h"

#include "engine/board/Collider.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {
namespace {

/// A city is small for a finger, and no track begins this near to it.
constexpr float kReachInRadii = 1.4f;

} // namespace

CORVANTA_COMPONENT(CityNodeView)

void CityNodeView::ReadFields(const Fields& fields) {
    fields.Require("souvenirPileTemplate", m_SouvenirPileTemplate);
}

void CityNodeView::Found(const BoardCity& city, float radius) {
    Object().SetName(city.Name);
    Object().SetProperty("kind", ToString(city.Kind));
    Object().SetProperty("radius", radius * BoardSpace::kScale);
    BoardSpace::Place(Object(), {BoardSpace::PointOf(city.Position)});
    Object().GetComponentInChildren<Collider>(true)->SetCircle(radius * kReachInRadii * BoardSpace::kScale);
    // The board's z runs up the screen. A name straight above its city sends the pins straight down.
    const BoardPoint toName = city.Label ? city.Label->Offset : BoardPoint{};
    m_AwayFromName = toName.X == 0 && toName.Z == 0 ? 0 : glm::degrees(std::atan2(toName.X, toName.Z)) + 180;
}

void CityNodeView::SetSouvenirPile(SouvenirType type, int count) {
    if (count > 0) {
        if (!m_SouvenirPile)
            m_SouvenirPile = m_SouvenirPileTemplate.Instantiate(Object());
        auto& bindings = *m_SouvenirPile.GetComponent<BindingManager>();
        bindings.SetSceneObjectChooserChoice("SouvenirChooser", ToString(type));
        // A pile holds one kind of souvenir at a time, so one count serves every kind.
        bindings.SetTextField("SouvenirCountText", std::to_string(count));
        bindings.ShowSceneObject("SouvenirCountObj", true);
    }
    SetSouvenirPileVisible(count > 0);
}

void CityNodeView::SetSouvenirPileVisible(bool isVisible) {
    if (!m_SouvenirPile)
        return;
    m_SouvenirPile.SetActive(isVisible);
    Object().SetProperty("covered", isVisible);
}

void CityNodeView::SetSouvenirZOffset(float offset) {
    if (m_SouvenirPile)
        m_SouvenirPile.SetLocalPosition(BoardSpace::ToLayer({0, 0, offset}));
}

void CityNodeView::OnPointerClick(const PointerEvent& event) {
    if (event.Button == PointerButton::Left)
        Invoke(OnCityClicked, CityName(), event);
}

void CityNodeView::DescribeTarget(TargetDescription& target) const {
    target.Kind = "city";
    target.Text = CityName();
}

} // namespace Corvanta
