/*
 * Reads and changes how an item is drawn, through the item that `Picture()` gives. Nothing is
 * cached here: the sprite, tint, fill and offset live in that item. Sprites need an `Art` item,
 * while the rest goes through named properties.
 */
#include "engine/widgets/Image.h"

#include "core/Log.h"
#include "engine/qt/Art.h"
#include "engine/qt/SceneNode.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(Image)

void Image::ReadFields(const Fields& fields) {
    fields.Read("picture", m_Picture);
}

// A plain shape gives an empty sprite, with no mistake recorded.
Sprite Image::CurrentSprite() const {
    const auto* art = qobject_cast<Art*>(&SceneNode::ItemOf(Picture()));
    return art ? art->CurrentSprite() : Sprite();
}

void Image::SetSprite(Sprite sprite) {
    if (auto* art = qobject_cast<Art*>(&SceneNode::ItemOf(Picture())))
        art->SetSprite(std::move(sprite));
    else
        Log::Mistake(fmt::format("\"{0}\" is a shape and cannot show a sprite", Object().Name()));
}

// Reading and setting share this choice, so both reach the same property on either kind of item.
std::string_view Image::TintProperty() const {
    return Picture().HasProperty("tint") ? "tint" : "color";
}

Colour Image::Tint() const {
    return Picture().PropertyAs<Colour>(TintProperty());
}

void Image::SetTint(Colour colour) {
    Picture().SetProperty(TintProperty(), colour);
}

float Image::Fill() const {
    return Picture().PropertyAs<float>("fill");
}

void Image::SetFill(float amount) {
    // NaN, as from 0 divided by 0, compares false with everything and could slip through a clamp,
    // so it is turned into 0 first.
    Picture().SetProperty("fill", std::isnan(amount) ? 0 : Clamp01(amount));
}

Vector2 Image::TileOffset() const {
    return Picture().PropertyAs<Vector2>("tileOffset");
}

void Image::SetTileOffset(Vector2 offset) {
    Picture().SetProperty("tileOffset", offset);
}

} // namespace Corvanta
