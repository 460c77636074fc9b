#pragma once

#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"

namespace Corvanta {

/// Shows on what kind of device a player is.
class CrossPlayIcon : public Component {
public:
    Sprite BotIcon, PSIcon, XboxIcon, CrossplayIcon, GenericIcon;

    /// No picture leaves the present one.
    void SetPlatformIcon(const Sprite& icon);

protected:
    void ReadFields(const Fields& fields) override;
};

} // namespace Corvanta
