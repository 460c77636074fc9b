#pragma once

#include "engine/scene/SceneObject.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

class Container;

class AssetNotFoundException : public std::runtime_error {
public:
    explicit AssetNotFoundException(std::string_view address);
};

/// A picture, packaged or made at run time. The default one is no picture.
class Sprite {
public:
    /// Rows run from the top.
    static Sprite FromPixels(int width, int height, const std::vector<Colour>& pixels);

    explicit operator bool() const;
    bool operator==(const Sprite& other) const;

    /// Its address; empty for one made at run time.
    const std::string& Name() const;
    Vector2 Size() const;
};

/// A QML file, or a component inside one, from which objects are made.
class Template {
public:
    explicit operator bool() const;
    const std::string& Name() const;

    /// The copy has the template's name and is complete when this returns. Its components are injected
    /// from `container`, or else from the one that serves `parent`.
    SceneObject Instantiate(SceneObject parent = {}, Container* container = nullptr) const;
};

/// The packaged assets. An address is a file's name without folder or ending, and is unique within its
/// kind: templates lie anywhere below assets/templates, pictures below assets/art.
/// Loading what does not exist throws `AssetNotFoundException`.
namespace Assets {

bool HasTemplate(std::string_view address);
Template LoadTemplate(std::string_view address);

bool HasSprite(std::string_view address);
Sprite LoadSprite(std::string_view address);

/// Frees the pictures and templates that nothing uses.
void ReleaseUnused();

} // namespace Assets
} // namespace Corvanta
