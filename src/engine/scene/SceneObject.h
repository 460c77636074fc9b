#pragma once

#include "core/Tracked.h"
#include "engine/Math.h"
#include "engine/scene/Property.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

class Component;
class Container;
class SceneNode;

/// A weak handle to one item of the window's tree. It turns empty when the item is destroyed, and using
/// an empty one throws. Copy it freely; constness belongs to the handle, not to the item.
///
/// Positions are those of the object's pivot, which is its centre unless the template says otherwise.
/// y points up and angles are degrees counter-clockwise. Local space starts at the parent's pivot. World
/// space is in canvas units (1920 by 1080 at 16:9) and screen space in pixels, both from the bottom left.
class SceneObject {
public:
    SceneObject() = default;

    /// An empty object. With no parent it is a root of the active scene.
    static SceneObject Create(std::string_view name, SceneObject parent = {});

    /// The object at a path of names such as "UI/SafeArea", in any loaded scene; empty if there is none.
    static SceneObject FindInScenes(std::string_view path);

    explicit operator bool() const;
    bool operator==(const SceneObject& other) const;

    /// What tweens and event handlers name as their target, to end with this object.
    const Tracked* AsTarget() const;

    /// Takes effect at the end of the frame, with all children. Does nothing on an empty handle.
    void Destroy() const;

    /// Moves a root out of its scene, so that it lives as long as the engine.
    void KeepAcrossScenes() const;

    /// In a template: the item's `objectName`, or else its `id`.
    std::string Name() const;
    void SetName(std::string_view name) const;

    // The tree. Later siblings are drawn on top.
    SceneObject Parent() const;
    void SetParent(SceneObject parent, bool keepWorldPose = true) const;
    std::vector<SceneObject> Children() const;
    SceneObject Find(std::string_view path) const; ///< Looks through children that have no name.
    bool IsInside(SceneObject ancestor) const;     ///< An object is inside itself.
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;

    // An inactive object is not drawn, hit, laid out or updated, and neither are its children.
    bool IsActive() const;
    bool IsActiveInHierarchy() const;
    void SetActive(bool isActive) const;

    // The pose. An anchored object can be moved too: it then keeps that distance from its anchors.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position) const;
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position) const;
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 position) const;
    float LocalRotation() const;
    void SetLocalRotation(float degrees) const;
    float WorldRotation() const;
    void SetWorldRotation(float degrees) const;
    Vector2 LocalScale() const;
    void SetLocalScale(Vector2 scale) const;
    Vector2 WorldScale() const;
    Vector2 LocalToWorld(Vector2 point) const;
    Vector2 WorldToLocal(Vector2 point) const;

    /// The turn about the vertical axis, as of a card being flipped. A template that declares a
    /// `flip` property is told the angle, so that it can show its back.
    float Flip() const;
    void SetFlip(float degrees) const;

    // The rectangle.
    Vector2 Size() const;
    void SetSize(Vector2 size) const;
    Rect LocalRect() const;
    Rect ScreenRect() const;
    void StretchOverParent() const;

    /// Settles the layouts in and below this object now, and not just before the next picture.
    void LayOutNow() const;

    /// Multiplies down the tree.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    /// While off, nothing in or below this object takes input.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) const;

    /// While off, the pointer passes through this object and all below it. In a template:
    /// `property bool blocksPointer: false`.
    bool BlocksPointer() const;
    void SetBlocksPointer(bool blocksPointer) const;

    /// A property that the template declares on this item. An unknown name is recorded as a mistake.
    PropertyValue Property(std::string_view name) const;
    void SetProperty(std::string_view name, const PropertyValue& value) const;
    bool HasProperty(std::string_view name) const;

    /// The property's value, or `T{}` if it is of another type.
    template <typename T>
    T PropertyAs(std::string_view name) const {
        const PropertyValue value = Property(name);
        return std::holds_alternative<T>(value) ? std::get<T>(value) : T{};
    }

    /// The container that serves this object: its scene's, unless it was made with another.
    Container& Services() const;

    // Components, in the order of declaration. The getters give null if there is none.
    template <typename T>
    T& AddComponent() const;
    std::vector<Component*> Components() const;

    template <typename T>
    T* GetComponent() const {
        return FirstOf<T>(Components());
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        return AllOf<T>(Components());
    }

    /// Upwards, starting with this object.
    template <typename T>
    T* GetComponentInParent() const {
        for (SceneObject object = *this; object; object = object.Parent())
            if (T* component = object.GetComponent<T>())
                return component;
        return nullptr;
    }

    /// Depth first, starting with this object.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return AllOf<T>(ComponentsInChildren(includeInactive));
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return FirstOf<T>(ComponentsInChildren(includeInactive));
    }

private:
    friend class SceneNode;

    std::vector<Component*> ComponentsInChildren(bool includeInactive) const;

    template <typename T>
    static T* FirstOf(const auto& components) {
        for (auto* component : components)
            if (T* match = dynamic_cast<T*>(component))
                return match;
        return nullptr;
    }

    template <typename T>
    static std::vector<T*> AllOf(const auto& components) {
        std::vector<T*> matches;
        for (auto* component : components)
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        return matches;
    }

    Weak<SceneNode> m_Node;
};

} // namespace Corvanta
