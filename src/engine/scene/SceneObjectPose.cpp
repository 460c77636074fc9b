/*
 * Translates poses and rectangles between the game's axes, with y up and positions taken at the
 * pivot, and Qt's, with y down and positions taken at the top left corner. What a Qt item cannot
 * hold itself, namely an offset from its anchors, an uneven scale and a flip, is kept in the
 * node's pose. Getters treat a missing pose as neutral, and setters call update() after changing
 * one. World positions are screen positions divided by the canvas scale, and setting either ends
 * in SetLocalPosition.
 */
#include "engine/qt/Conversions.h"
#include "engine/qt/SceneNode.h"
#include "engine/qt/Window.h"
#include "engine/scene/SceneObject.h"

#include <QQmlProperty>

namespace Corvanta {
namespace {

QQuickItem& ItemOf(const SceneObject& object) {
    return SceneNode::ItemOf(object);
}

// An item without a parent is measured from the origin, which lets SetParent read the position of
// a newly created item.
QPointF ParentPivot(const QQuickItem& item) {
    return item.parentItem() ? item.parentItem()->transformOriginPoint() : QPointF();
}

// Screen pixels for each canvas unit: at 0.5, world x 960 is pixel 480.
float CanvasScale() {
    return float(Window::Current().Canvas().scale());
}

} // namespace

Vector2 SceneObject::LocalPosition() const {
    const QQuickItem& item = ItemOf(*this);
    const QPointF offset = m_Node->FindPose() ? m_Node->FindPose()->Offset : QPointF();
    // Corner, offset and pivot add up to the pivot's place in the parent. A 40 by 20 item at
    // corner (10, 10) with a centred pivot has it at (30, 20), which under a parent pivot of (100,
    // 50) gives (-70, 30).
    return FromQt(item.position() + offset + item.transformOriginPoint(), ParentPivot(item));
}

void SceneObject::SetLocalPosition(Vector2 position) const {
    QQuickItem& item = ItemOf(*this);
    const QPointF corner = ToQt(position, ParentPivot(item)) - item.transformOriginPoint();
    item.setPosition(corner);

    // Anchors put the item straight back, and what they took is made up for.
    const QPointF offset = corner - item.position();
    // If anchors hold x at 10 and 25 was asked for, the offset is 15, which LocalPosition adds
    // again. Without anchors it is zero, which also clears an older offset. The comparison avoids
    // making a pose for items that need none.
    if (offset != (m_Node->FindPose() ? m_Node->FindPose()->Offset : QPointF())) {
        m_Node->Pose().Offset = offset;
        m_Node->Pose().update();
    }
}

Vector2 SceneObject::WorldPosition() const {
    // Points given to LocalToWorld count from the object's own pivot, so the origin is the pivot
    // itself.
    return LocalToWorld({0, 0});
}

void SceneObject::SetWorldPosition(Vector2 position) const {
    SetScreenPosition(position * CanvasScale());
}

Vector2 SceneObject::ScreenPosition() const {
    return WorldPosition() * CanvasScale();
}

void SceneObject::SetScreenPosition(Vector2 position) const {
    const QQuickItem& parent = *ItemOf(*this).parentItem();
    // The point is taken into the parent's space, where item positions are measured, so the object
    // needs a parent item.
    const QPointF inParent = parent.mapFromScene(Window::Current().FromScreen(position));
    SetLocalPosition(FromQt(inParent, parent.transformOriginPoint()));
}

float SceneObject::LocalRotation() const {
    // Qt turns clockwise for positive angles, hence the minus here and in the setter.
    return -float(ItemOf(*this).rotation());
}

void SceneObject::SetLocalRotation(float degrees) const {
    ItemOf(*this).setRotation(-degrees);
}

float SceneObject::WorldRotation() const {
    const SceneObject parent = Parent();
    return LocalRotation() + (parent ? parent.WorldRotation() : 0);
}

void SceneObject::SetWorldRotation(float degrees) const {
    const SceneObject parent = Parent();
    // The inverse of the sum in WorldRotation: 90 degrees under a parent turned by 30 gives a
    // local 60.
    SetLocalRotation(degrees - (parent ? parent.WorldRotation() : 0));
}

Vector2 SceneObject::LocalScale() const {
    return float(ItemOf(*this).scale()) * (m_Node->FindPose() ? m_Node->FindPose()->Stretch : Vector2(1));
}

void SceneObject::SetLocalScale(Vector2 scale) const {
    // A Qt item has a single scale factor, so (2, 2) is stored there with a stretch of 1, while
    // (2, 3) sets the factor to 1 and goes into the stretch. One of the two is thus neutral and
    // LocalScale can multiply them. Going back to an even scale resets the stretch.
    const bool isUniform = scale.x == scale.y;
    const Vector2 stretch = isUniform ? Vector2(1) : scale;
    ItemOf(*this).setScale(isUniform ? scale.x : 1);
    if (stretch != (m_Node->FindPose() ? m_Node->FindPose()->Stretch : Vector2(1))) {
        m_Node->Pose().Stretch = stretch;
        m_Node->Pose().update();
    }
}

Vector2 SceneObject::WorldScale() const {
    const SceneObject parent = Parent();
    return LocalScale() * (parent ? parent.WorldScale() : Vector2(1));
}

Vector2 SceneObject::LocalToWorld(Vector2 point) const {
    const QQuickItem& item = ItemOf(*this);
    return Window::Current().ToScreen(item.mapToScene(ToQt(point, item.transformOriginPoint()))) /
           CanvasScale();
}

Vector2 SceneObject::WorldToLocal(Vector2 point) const {
    const QQuickItem& item = ItemOf(*this);
    return FromQt(item.mapFromScene(Window::Current().FromScreen(point * CanvasScale())),
                  item.transformOriginPoint());
}

float SceneObject::Flip() const {
    return m_Node->FindPose() ? m_Node->FindPose()->Flip : 0;
}

void SceneObject::SetFlip(float degrees) const {
    // An unchanged angle neither updates the pose nor writes the template's property again.
    if (degrees == Flip())
        return;
    m_Node->Pose().Flip = degrees;
    m_Node->Pose().update();
    // Asked first because SetProperty would log a mistake for a template that declares no such
    // property.
    if (HasProperty("flip"))
        SetProperty("flip", degrees);
}

Vector2 SceneObject::Size() const {
    return {ItemOf(*this).width(), ItemOf(*this).height()};
}

void SceneObject::SetSize(Vector2 size) const {
    QQuickItem& item = ItemOf(*this);
    // A Qt layout sizes its children from their implicit sizes, and would undo a plain setSize the
    // next time it runs.
    if (item.parentItem()->inherits("QQuickLayout")) {
        item.setImplicitWidth(size.x);
        item.setImplicitHeight(size.y);
    }
    const QPointF oldPivot = item.transformOriginPoint(), oldCorner = item.position();
    item.setSize({size.x, size.y});
    // Growing moves the pivot within the item, so the corner is shifted to keep the pivot still:
    // from 100 to 200 wide with a centred pivot, the corner goes from 0 to 0 + 50 - 100 = -50. A
    // positioner such as Row places its children itself and is left to do so.
    if (!item.parentItem()->inherits("QQuickBasePositioner"))
        item.setPosition(oldCorner + oldPivot - item.transformOriginPoint());
}

Rect SceneObject::LocalRect() const {
    const QQuickItem& item = ItemOf(*this);
    const QPointF pivot = item.transformOriginPoint();
    // Bottom left, then top right. Qt's y points down, so the bottom is at the item's height: 40
    // by 20 around its centre gives (-20, -10) and (20, 10).
    return {FromQt({0, item.height()}, pivot), FromQt({item.width(), 0}, pivot)};
}

Rect SceneObject::ScreenRect() const {
    const QQuickItem& item = ItemOf(*this);
    // For a turned object this is the upright rectangle that encloses it, not its own outline.
    const QRectF bounds = item.mapRectToScene({{0, 0}, item.size()});
    return {Window::Current().ToScreen(bounds.bottomLeft()), Window::Current().ToScreen(bounds.topRight())};
}

void SceneObject::StretchOverParent() const {
    QQuickItem& item = ItemOf(*this);
    QQmlProperty(&item, "anchors.fill").write(QVariant::fromValue(item.parentItem()));
    // An offset left by an earlier move would push the item off the parent it should now cover.
    if (m_Node->FindPose()) {
        m_Node->Pose().Offset = {};
        m_Node->Pose().update();
    }
}

void SceneObject::LayOutNow() const {
    LayOut(ItemOf(*this));
}

} // namespace Corvanta
