#include "engine/qt/SceneNode.h"

#include "engine/qt/Lifecycle.h"

#include <QMatrix4x4>

namespace Corvanta {
namespace {

/// Qt tells only whether an item shows in the end, so its hidden ancestors are shown for a moment.
bool ProbeOwnVisibility(QQuickItem& item) {
    std::vector<QQuickItem*> ancestors, revealed;
    for (QQuickItem* ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem())
        ancestors.insert(ancestors.begin(), ancestor);
    for (QQuickItem* ancestor : ancestors)
        if (!ancestor->isVisible())
            revealed.emplace_back(ancestor)->setVisible(true);
    const bool isVisible = item.isVisible();
    for (QQuickItem* ancestor : revealed)
        ancestor->setVisible(false);
    return isVisible;
}

void CollectLayouts(QQuickItem& item, std::vector<QQuickItem*>& layouts) {
    if (item.inherits("QQuickLayout") || item.inherits("QQuickBasePositioner"))
        layouts.push_back(&item);
    for (QQuickItem* child : item.childItems())
        if (child->isVisible())
            CollectLayouts(*child, layouts);
}

} // namespace

PoseTransform::PoseTransform(QQuickItem& item) : QQuickTransform(&item), m_Item(item) {
    appendToItem(&item);
}

void PoseTransform::applyTo(QMatrix4x4* matrix) const {
    // Qt has turned the item by now, and the stretch belongs along the item's own axes.
    const QPointF pivot = m_Item.transformOriginPoint();
    const float angle = float(m_Item.rotation());
    matrix->translate(QVector3D(pivot + Offset));
    matrix->rotate(angle, 0, 0, 1);
    matrix->scale(Stretch.x * std::cos(glm::radians(Flip)), Stretch.y);
    matrix->rotate(-angle, 0, 0, 1);
    matrix->translate(QVector3D(-pivot));
}

SceneObject SceneNode::ObjectOf(QQuickItem* item) {
    SceneObject object;
    if (item)
        object.m_Node = &Lifecycle::Current().NodeOf(*item);
    return object;
}

PoseTransform& SceneNode::Pose() {
    if (!m_Pose)
        m_Pose = new PoseTransform(Item);
    return *m_Pose;
}

bool SceneNode::IsActive() {
    if (!Item.parentItem() || Item.parentItem()->isVisible())
        m_IsActive = Item.isVisible();
    else if (!m_IsActive)
        m_IsActive = ProbeOwnVisibility(Item);
    return *m_IsActive;
}

void SceneNode::SetActive(bool isActive) {
    const bool wasShown = Item.isVisible();
    m_IsActive = isActive;
    Item.setVisible(isActive);
    if (Item.isVisible() != wasShown)
        Lifecycle::Current().RefreshTree(Item);
}

void LayOut(QQuickItem& item) {
    std::vector<QQuickItem*> layouts;
    CollectLayouts(item, layouts);
    // Sizes are asked for from the inside out and granted from the outside in, and a granted width may
    // change the height of a text.
    std::for_each(layouts.rbegin(), layouts.rend(), std::mem_fn(&QQuickItem::ensurePolished));
    std::for_each(layouts.begin(), layouts.end(), std::mem_fn(&QQuickItem::ensurePolished));
    std::for_each(layouts.rbegin(), layouts.rend(), std::mem_fn(&QQuickItem::ensurePolished));
}

} // namespace Corvanta
