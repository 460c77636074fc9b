#pragma once

#include "board/BoardSpace.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/ITarget.h"
#include "rules/SouvenirType.h"

namespace Corvanta {

/// A city, a border crossing or a country. Its object is named after its id.
class CityNodeView : public Component, public IPointerHandler, public ITarget {
public:
    std::function<void(std::string cityId, const PointerEvent&)> OnCityClicked;

    void Found(const BoardCity& city, float radius);

    std::string CityName() const { return Object().Name(); }
    Vector3 CityLocator() const { return BoardSpace::FromLayer(Object().LocalPosition()); }
    /// Clockwise from straight up on the screen, in degrees: where what stands on the city should lean so
    /// that it keeps clear of the city's name. Straight up for a node without a name.
    float AwayFromName() const { return m_AwayFromName; }

    void SetIsDestination(bool isDestination) { Object().SetProperty("destination", isDestination); }
    void SetTormun(bool isTormun) { Object().SetProperty("tormun", isTormun); }

    // The glow gives way to the selector's ring, and returns after it.
    void SetHighlightGlow(bool isGlowing) { Object().SetProperty("highlighted", isGlowing); }
    void SetSelected(bool isSelected) { Object().SetProperty("selected", isSelected); }
    bool IsGlowing() const { return Object().PropertyAs<bool>("glowing"); }

    // A pile that shows takes the place of the node. The last two wait for there to be one.
    void SetSouvenirPile(SouvenirType type, int count);
    void SetSouvenirPileVisible(bool isVisible);
    void SetSouvenirZOffset(float offset);
    SceneObject SouvenirPileObject() const { return m_SouvenirPile; }

    void OnPointerClick(const PointerEvent& event) override;
    void DescribeTarget(TargetDescription& target) const override;

protected:
    void ReadFields(const Fields& fields) override;

private:
    Template m_SouvenirPileTemplate;
    SceneObject m_SouvenirPile;
    float m_AwayFromName = 0;
};

} // namespace Corvanta
