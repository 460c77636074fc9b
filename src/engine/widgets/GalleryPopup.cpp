/*
 * Ties an opener button and a set of closer buttons to one popup, and moves the selection to the
 * first closer on opening and back to the opener on closing.
 */
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

namespace Corvanta {
namespace {

/// Opens and closes the gallery's dialog.
class GalleryPopup : public Component {
    void ReadFields(const Fields& fields) override {
        fields.Require("popup", m_Popup);
        fields.Require("opener", m_Opener);
        fields.Require("closers", m_Closers);
    }

    void OnCreated() override {
        m_Opener->OnClick.Add(this, [this] { Show(true); });
        for (const auto& closer : m_Closers)
            closer->OnClick.Add(this, [this] { Show(false); });
    }

    void Show(bool isShown) {
        // Comes before the selection, so that a closer inside the popup is active when it is
        // selected.
        m_Popup.SetActive(isShown);
        (isShown ? m_Closers.front() : m_Opener)->Select();
    }

    SceneObject m_Popup;
    Weak<Button> m_Opener;
    std::vector<Weak<Button>> m_Closers;
};

} // namespace

CORVANTA_COMPONENT(GalleryPopup)

} // namespace Corvanta
