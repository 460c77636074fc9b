#pragma once

#include "engine/scene/SceneObject.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

class Container;
class SpriteSource;
class TemplateSource;

class AssetNotFoundException : public std::runtime_error {
public:
    explicit AssetNotFoundException(std::string_view address);
};

/// A picture, packaged or made at run time. The default one is no picture.
class Sprite {
public:
    /// Rows run from the top.
    static Sprite FromPixels(int width, int height, const std::vector<Colour>& pixels);

    /// From the bytes of a PNG or JPEG file; no picture if they are neither.
    static Sprite FromFile(std::string_view bytes);

    /// The picture as a PNG file, at its own size; empty for no picture.
    std::string ToPng() const;

    explicit operator bool() const { return m_Source != nullptr; }
    bool operator==(const Sprite& other) const = default;

    /// Its address; empty for one made at run time.
    const std::string& Name() const;
    Vector2 Size() const;

private:
    friend class SpriteSource;
    std::shared_ptr<SpriteSource> m_Source;
};

/// A QML file, or a component inside one, from which objects are made.
class Template {
public:
    explicit operator bool() const { return m_Source != nullptr; }
    const std::string& Name() const;

    /// The copy has the template's name and is complete when this returns. Its components are injected
    /// from `container`, or else from the one that serves `parent`.
    SceneObject Instantiate(SceneObject parent = {}, Container* container = nullptr) const;

private:
    friend class TemplateSource;
    std::shared_ptr<TemplateSource> m_Source;
};

/// The packaged assets. An address is a file's name without folder or ending, and is unique within its
/// kind: templates lie anywhere below assets/templates, pictures below assets/art.
/// Loading what does not exist throws `AssetNotFoundException`.
namespace Assets {

bool HasTemplate(std::string_view address);
Template LoadTemplate(std::string_view address);

/// Gives an address to QML text, in place of any packaged template that has it.
void DefineTemplate(std::string_view address, std::string_view text);
std::vector<std::string> TemplateAddresses();

bool HasSprite(std::string_view address);
Sprite LoadSprite(std::string_view address);

/// Frees the pictures and templates that nothing uses.
void ReleaseUnused();

} // namespace Assets
} // namespace Corvanta
