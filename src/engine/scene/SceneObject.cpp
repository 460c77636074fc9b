/*
 * Carries out the tree, state, property and component calls of the object handle on the Qt item
 * behind it. Visibility, opacity, input and names are kept by the item, while the active flag, the
 * components and an optional container belong to its node. Lookups by path go down through the
 * child items, and the search for a container goes up through the parents. Moving an object uses
 * the pose methods to read its place before the move and restore it afterwards, then tells
 * Lifecycle if its visibility changed.
 */
#include "engine/scene/SceneObject.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/Engine.h"
#include "engine/qt/Conversions.h"
#include "engine/qt/Lifecycle.h"
#include "engine/qt/Window.h"
#include "engine/scene/Scenes.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Corvanta {
namespace {

constexpr const char* kBlocksPointer = "blocksPointer";

QQuickItem& ItemOf(const SceneObject& object) {
    return SceneNode::ItemOf(object);
}

// Direct children are tried before the contents of unnamed ones, so a near match hides a deeper
// one. Children with another name are not entered: they have to be a part of the path.
SceneObject FindChild(const SceneObject& parent, std::string_view name) {
    const auto children = parent.Children();
    if (const auto* child = FindIf(children, [&](const auto& child) { return child.Name() == name; }))
        return *child;
    for (const SceneObject& child : children)
        if (child.Name().empty())
            if (const SceneObject found = FindChild(child, name))
                return found;
    return {};
}

QMetaProperty DeclaredProperty(const SceneObject& object, std::string_view name) {
    const QMetaObject* meta = ItemOf(object).metaObject();
    // An unknown name gives index -1, for which Qt returns an invalid property. The string copy
    // supplies the terminating zero that a string_view may lack.
    return meta->property(meta->indexOfProperty(std::string(name).c_str()));
}

// Logs an unknown name but still returns the invalid property, so callers have to cope with one.
QMetaProperty RequiredProperty(const SceneObject& object, std::string_view name) {
    const QMetaProperty property = DeclaredProperty(object, name);
    if (!property.isValid())
        Log::Mistake(fmt::format("\"{0}\" has no property \"{1}\"", object.Name(), name));
    return property;
}

// Turns each alternative of PropertyValue into what Qt can write. The generic overload serves
// bool, int and float, and the exact ones win for the rest.
struct ToVariant {
    QVariant operator()(auto number) const { return number; }
    QVariant operator()(const std::string& text) const { return ToQt(text); }
    QVariant operator()(Colour colour) const { return ToQt(colour); }
    QVariant operator()(Vector2 point) const { return QPointF(point.x, point.y); }
};

} // namespace

SceneObject SceneObject::Create(std::string_view name, SceneObject parent) {
    auto item = std::make_unique<QQuickItem>();
    item->setObjectName(ToQt(name));
    // The item gets its Qt parent here, which from then on owns it. That is why the unique_ptr may
    // let go on the next line.
    SceneNode::ObjectOf(item.get()).SetParent(parent, false);
    const SceneObject object = SceneNode::ObjectOf(item.release());
    object.SetLocalPosition({0, 0});
    return object;
}

// Loaded scenes are searched in order and the lasting layer last, so an object in a scene hides a
// kept one with the same path.
SceneObject SceneObject::FindInScenes(std::string_view path) {
    for (const Scene& scene : Scenes::Loaded())
        if (const SceneObject found = scene.Root().Find(path))
            return found;
    return SceneNode::ObjectOf(&Window::Current().LastingLayer()).Find(path);
}

SceneObject::operator bool() const {
    return bool(m_Node);
}

bool SceneObject::operator==(const SceneObject& other) const {
    return m_Node == other.m_Node;
}

// The target is the node and not the handle, so all copies of a handle name the same target.
const Tracked* SceneObject::AsTarget() const {
    return &*m_Node;
}

void SceneObject::Destroy() const {
    if (m_Node)
        Lifecycle::Current().DestroyLater(*this);
}

void SceneObject::KeepAcrossScenes() const {
    SetParent(SceneNode::ObjectOf(&Window::Current().LastingLayer()));
}

// A name that was set comes before the template's id, and setting an empty name brings the id
// back. Without either the result is empty, which makes the object transparent to Find.
std::string SceneObject::Name() const {
    const QQuickItem& item = ItemOf(*this);
    const QQmlContext* context = qmlContext(&item);
    if (item.objectName().isEmpty() && context && context->isValid())
        return context->nameForObject(&item).toStdString();
    return item.objectName().toStdString();
}

void SceneObject::SetName(std::string_view name) const {
    ItemOf(*this).setObjectName(ToQt(name));
}

SceneObject SceneObject::Parent() const {
    QQuickItem* parent = ItemOf(*this).parentItem();
    // The canvas counts as no parent. This ends upward walks such as WorldRotation and WorldScale
    // below it, so its own scale stays out of world values.
    return parent == &Window::Current().Canvas() ? SceneObject() : SceneNode::ObjectOf(parent);
}

void SceneObject::SetParent(SceneObject parent, bool keepWorldPose) const {
    if (!parent)
        parent = Scenes::DefaultParent();
    // Checked before anything is changed, since a cycle would break the tree. Moving an object
    // into itself is refused too, because IsInside counts the object as its own ancestor.
    if (parent.IsInside(*this))
        throw std::logic_error(fmt::format("\"{0}\" cannot be moved into itself", Name()));

    QQuickItem& item = ItemOf(*this);
    const bool wasShown = item.isVisible();
    // The pose has to be read before the move, as these values depend on the old parents.
    const Vector2 position = keepWorldPose ? WorldPosition() : LocalPosition();
    const float rotation = WorldRotation();
    const Vector2 scale = WorldScale(), parentScale = parent.WorldScale();

    // Qt keeps two parents: this one owns the item and decides when it is deleted, the next one
    // places and draws it. With only the second set, the item would still be deleted along with
    // its old owner.
    item.setParent(&ItemOf(parent));
    item.setParentItem(&ItemOf(parent));
    if (!keepWorldPose) {
        // Set again because the local position counts from the parent's pivot, which may lie
        // elsewhere in the new parent.
        SetLocalPosition(position);
    } else if (parentScale.x != 0 && parentScale.y != 0) {
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5. The
        // condition above keeps this from dividing by zero; for a parent with a zero scale the
        // item keeps its own numbers.
        SetLocalScale(scale / parentScale);
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    // The new parent may be hidden where the old one was shown, or the other way round, which
    // changes the visibility of everything below the item.
    if (item.isVisible() != wasShown)
        Lifecycle::Current().RefreshTree(item);
}

std::vector<SceneObject> SceneObject::Children() const {
    return Transform(ItemOf(*this).childItems(), SceneNode::ObjectOf);
}

SceneObject SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const SceneObject child = FindChild(*this, path.substr(0, slash));
    // "UI/SafeArea" finds "UI" first and then asks it for "SafeArea". The first match for each
    // part is final: if the rest is not under it, no other "UI" is tried here.
    return child && slash != path.npos ? child.Find(path.substr(slash + 1)) : child;
}

bool SceneObject::IsInside(SceneObject ancestor) const {
    // Qt does not count an item as its own ancestor, hence the separate comparison. An empty
    // ancestor contains nothing.
    return ancestor && (ancestor == *this || ItemOf(ancestor).isAncestorOf(&ItemOf(*this)));
}

int SceneObject::SiblingIndex() const {
    QQuickItem& item = ItemOf(*this);
    return IndexOf(item.parentItem()->childItems(), &item);
}

void SceneObject::SetSiblingIndex(int index) const {
    QQuickItem& item = ItemOf(*this);
    const QList<QQuickItem*> siblings = item.parentItem()->childItems();
    // Any index is accepted and brought into range, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, Count(siblings) - 1);
    // Going down takes the place in front of the sibling now at `index`. Going up needs the place
    // behind it, because the others close the gap: in A B C D, moving A to 2 puts it after C and
    // gives B C A D.
    if (index < SiblingIndex())
        item.stackBefore(siblings[index]);
    else if (index > SiblingIndex())
        item.stackAfter(siblings[index]);
}

void SceneObject::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool SceneObject::IsActive() const {
    return m_Node->IsActive();
}

bool SceneObject::IsActiveInHierarchy() const {
    // Qt reports an item as not visible if any parent is hidden, so this covers the whole chain,
    // while IsActive asks the node for its own state.
    return ItemOf(*this).isVisible();
}

void SceneObject::SetActive(bool isActive) const {
    m_Node->SetActive(isActive);
}

float SceneObject::Alpha() const {
    // This is the object's own opacity, without that of its parents.
    return float(ItemOf(*this).opacity());
}

void SceneObject::SetAlpha(float alpha) const {
    ItemOf(*this).setOpacity(alpha);
}

bool SceneObject::IsInteractable() const {
    // Qt answers for the parents too, so this can be false right after SetInteractable(true) if a
    // parent is off.
    return ItemOf(*this).isEnabled();
}

void SceneObject::SetInteractable(bool isInteractable) const {
    ItemOf(*this).setEnabled(isInteractable);
}

bool SceneObject::BlocksPointer() const {
    // An item without this property gives an invalid QVariant, which differs from false, so
    // objects block the pointer by default.
    return ItemOf(*this).property(kBlocksPointer) != QVariant(false);
}

void SceneObject::SetBlocksPointer(bool blocksPointer) const {
    ItemOf(*this).setProperty(kBlocksPointer, blocksPointer);
}

PropertyValue SceneObject::Property(std::string_view name) const {
    // An unknown name reads as an invalid QVariant and ends in the default case as the int 0.
    const QVariant value = RequiredProperty(*this, name).read(&ItemOf(*this));
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Float:
    // A `real` in a template is a double, which PropertyValue cannot hold, so it is narrowed to
    // float.
    case QMetaType::Double: return value.toFloat();
    case QMetaType::QString: return value.toString().toStdString();
    case QMetaType::QColor: return FromQt(value.value<QColor>());
    case QMetaType::QPointF: return Vector2(value.toPointF().x(), value.toPointF().y());
    default: return value.toInt();
    }
}

void SceneObject::SetProperty(std::string_view name, const PropertyValue& value) const {
    const QMetaProperty property = RequiredProperty(*this, name);
    // RequiredProperty has already logged an unknown name, so only a refused write is logged here.
    if (property.isValid() && !property.write(&ItemOf(*this), std::visit(ToVariant(), value)))
        Log::Mistake(fmt::format("The property \"{0}\" of \"{1}\" does not take that value", name, Name()));
}

bool SceneObject::HasProperty(std::string_view name) const {
    return DeclaredProperty(*this, name).isValid();
}

// The nearest container wins, starting with the object's own. Items without a node or without a
// container are passed over, and the project's container serves when the top is reached.
Container& SceneObject::Services() const {
    for (const QQuickItem* item = &ItemOf(*this); item; item = item->parentItem())
        if (const SceneNode* node = Lifecycle::Current().FindNode(*item); node && node->Services)
            return *node->Services;
    return Engine::Current().ProjectContainer();
}

// The list is a fresh copy, so a loop over it, as in Notify, is not upset when a hook adds a
// component. The node keeps ownership of what the pointers name.
std::vector<Component*> SceneObject::Components() const {
    return Transform(m_Node->Components, [](const auto& component) { return component.get(); });
}

std::vector<Component*> SceneObject::ComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> components;
    for (const SceneNode* node : Lifecycle::Current().NodesIn(ItemOf(*this), includeInactive))
        for (const auto& component : node->Components)
            components.push_back(component.get());
    return components;
}

} // namespace Corvanta
