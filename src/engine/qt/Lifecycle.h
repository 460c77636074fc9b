#pragma once

#include "engine/Subsystem.h"
#include "engine/qt/SceneNode.h"

#include <unordered_map>

namespace Corvanta {

/// Owns the nodes, and takes their components from creation through their hooks to destruction.
class Lifecycle : public Subsystem<Lifecycle> {
public:
    SceneNode& NodeOf(QQuickItem& item);
    SceneNode* FindNode(const QQuickItem& item) const;

    /// The nodes in and below an item, depth first.
    std::vector<SceneNode*> NodesIn(const QQuickItem& item, bool includeInactive = true) const;

    // Birth, in order. A component gets no hook before it is admitted.
    Component& Attach(SceneNode& node, const Detail::ComponentType& type);
    std::vector<Component*> AttachDeclared(QQuickItem& root);
    void Inject(Component& component);
    void Admit(const std::vector<Component*>& components);

    /// Calls the hooks that a change of activity or of the enabled flag asks for.
    void Refresh(Component& component);
    void RefreshTree(const QQuickItem& item);

    // The steps of a frame.
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunDestruction();

    void DestroyLater(SceneObject object) { m_DoomedObjects.push_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.push_back(&component); }

    // Death, in order: the last hooks run while everything is still whole.
    void End(SceneObject root);
    void Delete(SceneObject root);

private:
    void CollectNodes(const QQuickItem& item, bool includeInactive, std::vector<SceneNode*>& nodes) const;
    void SetRunning(Component& component, bool isRunning);
    void RunScheduled(void (Component::*hook)());
    void End(Component& component);
    void Bury(const QQuickItem* item);

    std::unordered_map<const QQuickItem*, std::unique_ptr<SceneNode>> m_Nodes;
    std::vector<Weak<Component>> m_Starting, m_Scheduled, m_DoomedComponents;
    std::vector<SceneObject> m_DoomedObjects, m_ShownOrHidden;

    /// Retired, but kept in memory until the frame ends: callers up the stack may still point at them.
    std::vector<std::unique_ptr<SceneNode>> m_Buried;
    QObject m_Connections;
};

} // namespace Corvanta
