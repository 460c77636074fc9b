#include "hub/core/ui/TextUrlHandler.h"

#include "engine/widgets/LocalisedText.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(TextUrlHandler)

void TextUrlHandler::OnCreated() {
    m_Text = &*Weak(Object().GetComponent<LocalisedText>());
    m_Text->OnLinkClicked.Add(this, &TextUrlHandler::OnLinkClicked);
}

void TextUrlHandler::OnLinkClicked(std::string link) {
    if (const auto onClicked = m_OnURLClicked) // A copy: the callback may replace itself.
        onClicked(link);
}

} // namespace Corvanta::VLW::Hub
