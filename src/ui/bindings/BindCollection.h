#pragma once

#include "core/data/OrderedMap.h"
#include "engine/scene/Assets.h"
#include "ui/bindings/IBinder.h"

namespace Corvanta::UITools {

class BindingManager;

/// Rows made from a template as children of its object. Each row's root has a `BindingManager`.
///
///     BindCollection { name: "Players"; row: Component { ... } }
///     BindCollection { name: "Rows"; choices: [{ id: "Wide", row: "WideRow" }] }
class BindCollection : public IBinder {
public:
    /// The default template.
    const Template& OriginalBindingManager() const { return m_BindingManagerTemplate; }

    /// The row's bindings work at once. Throws if the id is taken or the template unknown.
    BindingManager& AddChild(const std::string& childId, std::string_view templateId = "");

    /// Throws if there is no such row.
    BindingManager& GetChild(std::string_view childId) const { return *m_Children.at(childId); }
    bool IsChildExists(std::string_view childId) const { return m_Children.contains(childId); }
    std::vector<std::string> GetAllChildIds() const { return m_Children.Keys(); }

    /// A row may remove itself from its own handler.
    void RemoveChild(std::string childId);
    void RemoveAllChildren();

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct Choice {
        std::string ID;
        Template Row;

        void ReadFields(const Fields& fields);
    };

    const Template& TemplateFor(std::string_view templateId) const;

    Template m_BindingManagerTemplate;
    std::vector<Choice> m_BindingManagerChoice;
    OrderedMap<std::string, Weak<BindingManager>> m_Children;
};

} // namespace Corvanta::UITools
