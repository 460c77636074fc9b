#pragma once

#include "engine/scene/Component.h"

namespace Corvanta {

/// Marks its object's image as one that a `UITintSystem` above it colours.
class UITintImage : public Component {
public:
    void SetImageTint(Colour colour);
};

/// Recolours every `UITintImage` in and below its object, usually in a player's colour.
class UITintSystem : public Component {
public:
    /// Looks for the images again, and tints them.
    void Refresh();
    void SetImageTint(Colour colour);

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;

private:
    bool m_RefreshOnAwake = true;
    std::vector<Weak<UITintImage>> m_UITintImages;
    Colour m_TintColour{1, 0, 1, 1};
};

} // namespace Corvanta
