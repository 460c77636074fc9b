#pragma once

#include "engine/scene/Component.h"

#include <QQuickItem>

namespace Corvanta {

/// The part of a pose that an item has no properties for.
class PoseTransform : public QQuickTransform {
public:
    explicit PoseTransform(QQuickItem& item);

    void applyTo(QMatrix4x4* matrix) const override;
    using QQuickTransform::update;

    QPointF Offset;        ///< From where the anchors put the item.
    Vector2 Stretch{1, 1}; ///< On top of the item's uniform scale.
    float Flip = 0;

private:
    QQuickItem& m_Item;
};

/// What the engine keeps about an item that has components or that somebody holds a handle to.
class SceneNode : public Tracked {
public:
    explicit SceneNode(QQuickItem& item) : Item(item) {}

    /// Throws for an empty handle.
    static SceneNode& Of(const SceneObject& object) { return *object.m_Node; }
    static QQuickItem& ItemOf(const SceneObject& object) { return Of(object).Item; }

    /// Empty for null.
    static SceneObject ObjectOf(QQuickItem* item);

    /// Made on first use; `FindPose` is null until then.
    PoseTransform& Pose();
    const PoseTransform* FindPose() const { return m_Pose; }

    /// The item's own `visible`, whatever its ancestors' may be.
    bool IsActive();
    void SetActive(bool isActive);

    QQuickItem& Item;
    std::vector<std::unique_ptr<Component>> Components;
    Weak<Container> Services;
    bool IsBoard = false;
    bool IsEnding = false;

private:
    PoseTransform* m_Pose = nullptr;
    std::optional<bool> m_IsActive;
};

/// Settles the layouts in and below an item.
void LayOut(QQuickItem& item);

} // namespace Corvanta
