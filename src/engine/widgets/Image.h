#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Corvanta {

/// A picture or a plain shape, tinted.
///
/// Field: `picture`, the item that is drawn, if that is not the object itself.
class Image : public Component {
public:
    Sprite CurrentSprite() const;
    void SetSprite(Sprite sprite);
    Colour Tint() const;
    void SetTint(Colour colour);

    /// How much of it shows, from 0 to 1; the template says in which direction.
    float Fill() const;
    void SetFill(float amount);

    /// Shifts a tiled picture, in picture widths and heights.
    Vector2 TileOffset() const;
    void SetTileOffset(Vector2 offset);

protected:
    void ReadFields(const Fields& fields) override;

private:
    SceneObject Picture() const { return m_Picture ? m_Picture : Object(); }
    std::string_view TintProperty() const;

    SceneObject m_Picture;
};

} // namespace Corvanta
