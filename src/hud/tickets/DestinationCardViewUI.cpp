/*
 * Switches an overlay and the scale of a card each time the toggle on the same object changes.
 */
#include "engine/scene/Fields.h"
#include "engine/widgets/Toggle.h"

namespace Corvanta {

/// Makes a ticket stand out while the toggle on the same object is on.
class DestinationCardViewUI : public Component {
protected:
    void ReadFields(const Fields& fields) override {
        fields.Require("cardObject", m_CardObject);
        fields.Require("selectedOverlay", m_SelectedOverlay);
        fields.Read("deSelectedSize", m_DeSelectedSize);
        Object().GetComponent<Toggle>()->OnValueChanged.Add(this,
                                                            &DestinationCardViewUI::OnToggleValueChanged);
        // Sets the unselected look by hand, before any change is reported; it needs the fields
        // read above.
        OnToggleValueChanged(false);
    }

private:
    void OnToggleValueChanged(bool isOn) {
        m_SelectedOverlay.SetActive(isOn);
        // With a size of 0.9, off gives 0.9 and on gives 1; the default of 1 changes nothing.
        m_CardObject.SetLocalScale(Vector2(isOn ? 1 : m_DeSelectedSize));
    }

    SceneObject m_CardObject, m_SelectedOverlay;
    float m_DeSelectedSize = 1;
};

CORVANTA_COMPONENT(DestinationCardViewUI)

} // namespace Corvanta
