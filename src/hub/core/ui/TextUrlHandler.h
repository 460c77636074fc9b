#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Corvanta::VLW::Hub {

/// Hands the links of a localised text to the view that shows it: the help and privacy screens open
/// the address behind the link's id. The text is the `LocalisedText` on this object, which finds the
/// link under the pointer itself, in window pixels: no camera is needed for that.
class TextUrlHandler : public Component {
public:
    /// Gets the link's id, as the term writes it. Set by the owning view.
    std::function<void(const std::string&)> OnURLClicked;

protected:
    void OnCreated() override;

private:
    void OnLinkClicked(std::string link);
};

} // namespace Corvanta::VLW::Hub
