#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/DependencyContainerExtensions.h"

#include <vector>

namespace Corvanta::VLW::Hub {

/// A row that a pool hands out again and again: it clears what its last use left on it.
class ITemplateInstance {
public:
    virtual ~ITemplateInstance() = default;

    virtual void ResetInstance() = 0;
    virtual void Dispose() = 0;
};

/// Copies of one template, shown and hidden and used again, so that a long list does not make and
/// destroy rows as it scrolls. Each use is injected anew from the project's container.
///
/// Release each instance once, and only to the pool it came from: the pool does not check.
template <typename T>
    requires std::derived_from<T, Component> && std::derived_from<T, ITemplateInstance>
class TemplatePool {
public:
    TemplatePool(Template source, SceneObject parent) : m_Template(std::move(source)), m_Parent(parent) {}
    virtual ~TemplatePool() = default;

    /// The instance released first, reset, or else a new copy.
    virtual T& Get() {
        T* instance = nullptr;
        if (!m_UnusedInstances.empty()) {
            instance = m_UnusedInstances.front();
            m_UnusedInstances.erase(m_UnusedInstances.begin());
            instance->ResetInstance();
        } else {
            instance = m_Template.Instantiate(m_Parent).template GetComponentInChildren<T>(true);
        }
        m_UsedInstances.push_back(instance);
        instance->Object().SetActive(true);
        return InjectionObjectExtensions::InjectFromProjectContext(*instance);
    }

    virtual void Release(T& instance) {
        instance.Object().SetActive(false);
        if (const auto found = std::ranges::find(m_UsedInstances, &instance); found != m_UsedInstances.end())
            m_UsedInstances.erase(found);
        m_UnusedInstances.push_back(&instance);
    }

    virtual void ReleaseAllUsedInstances() {
        for (T* instance : m_UsedInstances) {
            instance->Object().SetActive(false);
            m_UnusedInstances.push_back(instance);
        }
        m_UsedInstances.clear();
    }

    /// Ends every instance, in use or not. The next `Get` makes a new one.
    virtual void Dispose() {
        for (auto* list : {&m_UsedInstances, &m_UnusedInstances})
            for (T* instance : std::exchange(*list, {}))
                instance->Dispose();
    }

    const std::vector<T*>& UsedInstances() const { return m_UsedInstances; }

private:
    const Template m_Template;
    const SceneObject m_Parent;
    std::vector<T*> m_UnusedInstances, m_UsedInstances;
};

} // namespace Corvanta::VLW::Hub
