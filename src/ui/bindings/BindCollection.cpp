/*
 * Makes rows by instantiating a template under this object, and keeps them in an ordered table by
 * id. The table holds weak references, so a row can vanish with its object while its entry stays.
 * Adding hands back a row whose bindings are built; removing takes the entry out at once, though
 * the object lasts a little longer.
 */
#include "ui/bindings/BindCollection.h"

#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindingManager.h"

#include <fmt/format.h>

namespace Corvanta::UITools {

CORVANTA_COMPONENT(BindCollection)

void BindCollection::Choice::ReadFields(const Fields& fields) {
    fields.Require("id", ID);
    fields.Require("row", Row);
}

void BindCollection::ReadFields(const Fields& fields) {
    IBinder::ReadFields(fields);
    fields.Read("row", m_BindingManagerTemplate);
    fields.Read("choices", m_BindingManagerChoice);
}

BindingManager& BindCollection::AddChild(const std::string& childId, std::string_view templateId) {
    // Checked before anything is instantiated, so a taken id leaves no stray object behind.
    if (IsChildExists(childId))
        throw std::invalid_argument(fmt::format("\"{0}\" already has a row \"{1}\"", m_DataName, childId));
    const SceneObject row = TemplateFor(templateId).Instantiate(Object());
    auto* manager = row.GetComponent<BindingManager>();
    if (!manager)
        throw std::logic_error(fmt::format("The rows of \"{0}\" have no BindingManager", m_DataName));

    manager->RowId = childId;
    row.SetActive(true);
    manager->Initialise();
    m_Children.Add(childId, manager);
    return *manager;
}

// The id is a copy, so it outlives the erased entry even when the caller passed a string that
// belongs to the row.
void BindCollection::RemoveChild(std::string childId) {
    const Weak<BindingManager> child = m_Children.at(childId);
    m_Children.erase(childId);
    if (!child)
        return;
    // It lasts until the end of the frame, but must leave its place in the layout now.
    child->Object().SetActive(false);
    child->Object().Destroy();
}

void BindCollection::RemoveAllChildren() {
    // The ids are a copied list, so erasing entries does not disturb the loop.
    for (const auto& childId : GetAllChildIds())
        RemoveChild(childId);
}

const Template& BindCollection::TemplateFor(std::string_view templateId) const {
    // Without choices the id is ignored, not rejected: "Wide" then gives the default row.
    if (templateId.empty() || m_BindingManagerChoice.empty())
        return m_BindingManagerTemplate;
    if (const auto* choice = FindIf(m_BindingManagerChoice,
                                    [&](const Choice& candidate) { return candidate.ID == templateId; }))
        return choice->Row;
    throw std::invalid_argument(fmt::format("\"{0}\" has no template \"{1}\"", m_DataName, templateId));
}

} // namespace Corvanta::UITools
