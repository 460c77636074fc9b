/*
 * Builds and searches the table that leads from an id to its binders. The table is filled on
 * creation or at the first lookup, whichever comes first, and holds weak references, so entries
 * outlive destroyed binders. The typed getters and setters go through the lookup here, and a
 * search without a match ends in the report below.
 */
#include "ui/bindings/BindingManager.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Hooks.h"

#include <fmt/format.h>

namespace Corvanta::UITools {

CORVANTA_COMPONENT(BindingManager)

void BindingManager::ReadFields(const Fields& fields) {
    fields.Read("name", ID);
    fields.Read("absent", m_Absent);
}

void BindingManager::Initialise() {
    // Cleared first, so that building again does not list a binder twice.
    m_BoundFields.clear();
    BindComponents(Object());
    SearchTransform(Object());
    m_IsInitialised = true;
}

void BindingManager::EnsureInitialised() {
    if (!m_IsInitialised)
        Initialise();
}

void BindingManager::BindComponents(SceneObject object) {
    for (auto* binder : object.GetComponents<IBinder>())
        m_BoundFields[binder->m_DataName].emplace_back(binder);
}

void BindingManager::SearchTransform(SceneObject object) {
    for (const SceneObject& child : object.Children()) {
        BindComponents(child);
        // A nested manager's root is bound, but not what lies below it. So a row's own "Name"
        // binder does not mix with the "Name" binders of other rows.
        if (!child.GetComponent<BindingManager>())
            SearchTransform(child);
    }
}

// The result points into the table, and a later `Initialise` makes it invalid.
const std::vector<Weak<IBinder>>* BindingManager::Find(Id id) {
    EnsureInitialised();
    const auto entry = m_BoundFields.find(id);
    return entry == m_BoundFields.end() ? nullptr : &entry->second;
}

bool BindingManager::HasBinding(Id id) {
    // Any kind of binder counts, even one since destroyed, and a missing id is not reported.
    return Find(id) != nullptr;
}

BindCollection& BindingManager::GetCollectionBinding(Id id) {
    if (auto* collection = GetBinding<BindCollection>(id))
        return *collection;
    throw std::out_of_range(fmt::format("There is no collection \"{0}\"", id));
}

SceneObject BindingManager::GetObject(Id id) {
    const auto* binder = GetBinding<IBinder>(id);
    return binder ? binder->Object() : SceneObject();
}

void BindingManager::ReportUnknown(Id id, const std::type_info& kind) {
    const auto* binders = Find(id);
    // A null entry is a binder that was there and has been destroyed. A late call to it, as when a
    // screen closes, is no mistake in the template.
    const bool wasDestroyed = binders && Contains(*binders, nullptr);
    if (!wasDestroyed && !Contains(m_Absent, id))
        Log::Mistake(
            fmt::format("\"{0}\" has no {1} with the id \"{2}\"", Object().Name(), ClassNameOf(kind), id));
}

void BindingManager::WarnIfUnknown(std::string_view operation, Id id) {
    // This ignores the `absent` list, and stays quiet when the id exists with another kind of
    // binder.
    if (!HasBinding(id))
        Log::Info(fmt::format("WARNING - {0}: Can't find binding for {1}", operation, id));
}

} // namespace Corvanta::UITools
