#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"

namespace Corvanta {

/// The values that a template gives one of its components:
///
///     Script {
///         type: "CanvasGroupFade"
///         property real fadeInSpeed: 0.2
///         property list<Item> canvasGroups: [header, body]
///     }
///
/// A field can be a bool, int, float, text, named enum, `Colour`, `Vector2`, `Vector3`, `Sprite`, `Curve`,
/// `SceneObject`, `Template` (inline or by address), a `Weak` to a component of the item named, nested
/// `Fields`, or a vector of any of these. A field of the wrong type, or one that nobody reads, is
/// recorded as a mistake.
class Fields {
public:
    /// Leaves `value` as it is if the template does not give the field.
    template <typename T>
    void Read(std::string_view name, T& value) const;

    /// The same, but a missing field is a mistake.
    template <typename T>
    void Require(std::string_view name, T& value) const;
};

} // namespace Corvanta
