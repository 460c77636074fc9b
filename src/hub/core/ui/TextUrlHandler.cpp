#include "hub/core/ui/TextUrlHandler.h"

#include "engine/widgets/LocalisedText.h"

namespace Corvanta::VLW::Hub {

CORVANTA_COMPONENT(TextUrlHandler)

void TextUrlHandler::OnCreated() {
    Weak(Object().GetComponent<LocalisedText>())->OnLinkClicked.Add(this, &TextUrlHandler::OnLinkClicked);
}

void TextUrlHandler::OnLinkClicked(std::string link) {
    if (const auto onClicked = OnURLClicked) // A copy: the callback may replace itself.
        onClicked(link);
}

} // namespace Corvanta::VLW::Hub
