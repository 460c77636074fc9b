/*
 * Passes one colour on to a remembered list of images. Refresh fills the list and SetImageTint
 * only walks it, so an image added later keeps its own colour until the next Refresh.
 */
#include "ui/components/UITintSystem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace Corvanta {

CORVANTA_COMPONENT(UITintSystem)

CORVANTA_COMPONENT(UITintImage)

void UITintImage::SetImageTint(Colour colour) {
    Weak(Object().GetComponent<Image>())->SetTint(colour);
}

void UITintSystem::ReadFields(const Fields& fields) {
    fields.Read("refreshOnAwake", m_RefreshOnAwake);
    fields.Read("tintColour", m_TintColour);
}

void UITintSystem::OnCreated() {
    if (m_RefreshOnAwake)
        Refresh();
}

void UITintSystem::Refresh() {
    const auto images = Object().GetComponentsInChildren<UITintImage>(true);
    m_UITintImages.assign(images.begin(), images.end());
    SetImageTint(m_TintColour);
}

void UITintSystem::SetImageTint(Colour colour) {
    m_TintColour = colour;
    // The list holds weak references, so images destroyed since the last Refresh are skipped.
    for (const auto& image : m_UITintImages)
        if (image)
            image->SetImageTint(colour);
}

} // namespace Corvanta
