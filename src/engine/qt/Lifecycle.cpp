/*
 * Keeps one node for each item that has been asked for one, and takes the components on it from
 * creation to destruction. Once a component is attached, given its fields and admitted, Refresh
 * weighs its activity and passes the answer to SetRunning, which queues it for Start and for the
 * updates. The frame's steps then work through those queues, and RunDestruction ends, retires and
 * frees what was doomed. Hooks can call back in here, so a flag is set before the hook that it
 * guards, and queues are swapped out or walked by index.
 */
#include "engine/qt/Lifecycle.h"

#include "core/Log.h"
#include "engine/qt/Script.h"
#include "engine/scene/Hooks.h"

namespace Corvanta {
namespace {

// An item's own scripts come before those of its child items, and each script found has a
// QQuickItem as its parent, which AttachDeclared's cast relies on.
void CollectScripts(QQuickItem& item, std::vector<Script*>& scripts) {
    for (QObject* child : item.children())
        if (auto* script = qobject_cast<Script*>(child))
            scripts.push_back(script);
    for (QQuickItem* child : item.childItems())
        CollectScripts(*child, scripts);
}

// The pointers are copied first, so that a hook which attaches a component does not disturb the
// caller's loop.
std::vector<Component*> ComponentsOf(const std::vector<SceneNode*>& nodes) {
    std::vector<Component*> components;
    for (const SceneNode* node : nodes)
        for (const auto& component : node->Components)
            components.push_back(component.get());
    return components;
}

} // namespace

SceneNode& Lifecycle::NodeOf(QQuickItem& item) {
    auto& node = m_Nodes[&item];
    if (!node) {
        node = std::make_unique<SceneNode>(item);
        // By the time this signal comes the item is no longer a QQuickItem, so its address serves
        // only as a key.
        QObject::connect(&item, &QObject::destroyed, &m_Connections, [this, &item] { Bury(&item); });
    }
    return *node;
}

SceneNode* Lifecycle::FindNode(const QQuickItem& item) const {
    const auto found = m_Nodes.find(&item);
    return found == m_Nodes.end() ? nullptr : found->second.get();
}

std::vector<SceneNode*> Lifecycle::NodesIn(const QQuickItem& item, bool includeInactive) const {
    std::vector<SceneNode*> nodes;
    CollectNodes(item, includeInactive, nodes);
    return nodes;
}

void Lifecycle::CollectNodes(const QQuickItem& item, bool includeInactive,
                             std::vector<SceneNode*>& nodes) const {
    if (SceneNode* node = FindNode(item))
        nodes.push_back(node);
    // A hidden child cuts off all below it, while the item asked about is taken even if it is
    // hidden itself.
    for (const QList<QQuickItem*> children = item.childItems(); const QQuickItem* child : children)
        if (includeInactive || child->isVisible())
            CollectNodes(*child, includeInactive, nodes);
}

Component& Lifecycle::Attach(SceneNode& node, const Detail::ComponentType& type) {
    const SceneObject object = SceneNode::ObjectOf(&node.Item);
    // A template may show and hide items by itself, through a binding.
    if (node.Components.empty())
        QObject::connect(&node.Item, &QQuickItem::visibleChanged, &m_Connections,
                         [this, object] { m_ShownOrHidden.push_back(object); });
    Component& component = *node.Components.emplace_back(type.Create());
    component.m_Object = object;
    component.m_Type = &type;
    return component;
}

std::vector<Component*> Lifecycle::AttachDeclared(QQuickItem& root) {
    const std::string rootName = root.objectName().toStdString();
    const auto describe = [&](const Script* script) {
        return fmt::format("{0} in \"{1}\"", script->Type.toStdString(), rootName);
    };

    std::vector<Script*> scripts;
    CollectScripts(root, scripts);
    std::vector<Component*> components;
    // Keeps both lists in step: of three scripts with the second unknown, the first and third
    // stay, and so do their two components, at indices 0 and 1.
    std::erase_if(scripts, [&](const Script* script) {
        const auto* type = FindComponentType(script->Type.toStdString());
        if (type)
            components.push_back(&Attach(NodeOf(*static_cast<QQuickItem*>(script->parent())), *type));
        else
            Log::Mistake("There is no component " + describe(script));
        return !type;
    });

    // A second pass, so that every component of the tree exists before the first one reads its
    // fields.
    for (size_t i = 0; i < scripts.size(); ++i) {
        Component& component = *components[i];
        const Fields fields = scripts[i]->CollectFields(describe(scripts[i]));
        component.m_IsEnabled = scripts[i]->IsEnabled;
        CallHook(component, [&] { component.ReadFields(fields); });
        fields.ReportUnread();
    }
    return components;
}

void Lifecycle::Inject(Component& component) {
    component.m_Type->Inject(component.Object().Services(), component);
}

void Lifecycle::Admit(const std::vector<Component*>& components) {
    // All are marked before the first hook runs, since Refresh passes over a component that is not
    // ready.
    for (Component* component : components)
        component->m_IsReady = true;
    for (Component* component : components)
        Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    if (!component.m_IsReady || component.m_IsEnded || !component.m_Object)
        return;
    // OnCreated waits until the object is first active, but not for the component to be enabled.
    // Disabling a component alone leaves its routines running.
    if (!component.m_Object.IsActiveInHierarchy())
        component.StopAllRoutines();
    else if (!std::exchange(component.m_IsCreated, true))
        CallHook(component, [&] { component.OnCreated(); });
    // Asked only now, because OnCreated may have changed the answer.
    SetRunning(component, component.IsActiveAndEnabled());
}

void Lifecycle::RefreshTree(const QQuickItem& item) {
    // Below a hidden item everything has become inactive and needs a refresh; below a shown one,
    // the branches still hidden have not changed.
    for (Component* component : ComponentsOf(NodesIn(item, !item.isVisible())))
        Refresh(*component);
}

void Lifecycle::SetRunning(Component& component, bool isRunning) {
    if (std::exchange(component.m_IsRunning, isRunning) == isRunning)
        return;
    // Switched off and on before its start, a component is queued twice; RunStarts starts it once,
    // by m_IsStarted.
    if (isRunning && !component.m_IsStarted)
        m_Starting.push_back(&component);
    // The flag outlasts a switch to off until RunUpdates sweeps the list, so off and on again
    // between sweeps adds no second entry.
    if (isRunning && component.m_Type->HasUpdates && !std::exchange(component.m_IsScheduled, true))
        m_Scheduled.push_back(&component);
    CallHook(component, [&] { isRunning ? component.OnEnabled() : component.OnDisabled(); });
}

void Lifecycle::RunStarts() {
    // Visibility signals only queue their objects, so the hooks run here and not in the middle of
    // a binding.
    for (const SceneObject& object : std::exchange(m_ShownOrHidden, {}))
        if (object)
            for (Component* component : object.Components())
                Refresh(*component);

    // A Start may enable further components, which are then started in this same call.
    while (!m_Starting.empty())
        for (const auto& component : std::exchange(m_Starting, {}))
            if (component && component->m_IsRunning && !std::exchange(component->m_IsStarted, true))
                CallHook(*component, [&] { component->Start(); });
}

void Lifecycle::RunUpdates() {
    std::erase_if(m_Scheduled, [](const Weak<Component>& component) {
        // The assignment also clears the flag of a component that is dropped, so that SetRunning
        // can schedule it again.
        return !component || !(component->m_IsScheduled = component->m_IsRunning);
    });
    RunScheduled(&Component::Update);
}

void Lifecycle::RunLateUpdates() {
    // What an Update has enabled starts here, and so gets its first LateUpdate in this frame and
    // its first Update in the next.
    RunStarts();
    RunScheduled(&Component::LateUpdate);
}

void Lifecycle::RunScheduled(void (Component::*hook)()) {
    // By index: a hook may schedule more.
    for (size_t i = 0; i < m_Scheduled.size(); ++i)
        if (Component* component = m_Scheduled[i].Get();
            component && component->m_IsRunning && component->m_IsStarted)
            CallHook(*component, [&] { (component->*hook)(); });
}

void Lifecycle::RunDestruction() {
    // The last hooks may doom more, so this goes on until both queues are empty.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        for (const auto& doomed : std::exchange(m_DoomedComponents, {}))
            if (Component* component = doomed.Get()) {
                End(*component);
                component->Retire();
                std::erase_if(SceneNode::Of(component->m_Object).Components,
                              [&](const auto& owned) { return owned.get() == component; });
            }
        const auto objects = std::exchange(m_DoomedObjects, {});
        // Every object is ended before any is deleted, so that OnDestroyed can still reach the
        // others.
        for (const SceneObject& object : objects)
            End(object);
        for (const SceneObject& object : objects)
            Delete(object);
    }
    std::exchange(m_Buried, {});
}

void Lifecycle::End(SceneObject root) {
    if (!root)
        return;
    const auto nodes = NodesIn(SceneNode::ItemOf(root));
    // All nodes are marked before the first hook, which thus finds the whole tree ending.
    for (SceneNode* node : nodes)
        node->IsEnding = true;
    for (Component* component : ComponentsOf(nodes))
        End(*component);
}

void Lifecycle::End(Component& component) {
    // Set first, so that a component doomed twice, or along with its object, is ended once and
    // Refresh leaves it alone.
    if (std::exchange(component.m_IsEnded, true))
        return;
    SetRunning(component, false);
    if (component.m_IsCreated)
        CallHook(component, [&] { component.OnDestroyed(); });
    // After the hooks, as these may have started more.
    component.StopAllRoutines();
    component.StopAllTasks();
}

void Lifecycle::Delete(SceneObject root) {
    if (!root)
        return;
    QQuickItem& item = SceneNode::ItemOf(root);
    const auto nodes = NodesIn(item);
    for (Component* component : ComponentsOf(nodes))
        component->Retire();
    // Taken out of the map before the delete, so that the destroyed signals find no entry and Bury
    // does nothing.
    for (const SceneNode* node : nodes)
        Bury(&node->Item);
    delete &item;
}

void Lifecycle::Bury(const QQuickItem* item) {
    if (auto entry = m_Nodes.extract(item)) {
        // Only the owning pointer moves: the node keeps its address until RunDestruction empties
        // the list.
        SceneNode& node = *m_Buried.emplace_back(std::move(entry.mapped()));
        node.Retire();
        for (const auto& component : node.Components)
            component->Retire();
    }
}

} // namespace Corvanta
