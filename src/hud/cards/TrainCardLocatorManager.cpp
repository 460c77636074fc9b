#include "hud/cards/TrainCardLocatorManager.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "ui/components/AttachSplineToUI.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainCardLocatorManager)

void TrainCardLocatorManager::ReadFields(const Fields& fields) {
    fields.Require("spline", m_Spline);
}

void TrainCardLocatorManager::Reset() {
    for (const auto& [colour, locator] : std::exchange(m_CardLocators, {}))
        locator->Object().Destroy();
    Rebuild();
}

TrainCardLocator* TrainCardLocatorManager::GetLocator(TrainColourType colour) const {
    const auto found = m_CardLocators.find(colour);
    return found == m_CardLocators.end() ? nullptr : found->second.Get();
}

TrainCardLocator& TrainCardLocatorManager::CreateLocator(std::string_view name) const {
    return SceneObject::Create(name, Object()).AddComponent<TrainCardLocator>();
}

TrainCardLocator& TrainCardLocatorManager::AddLocator(TrainColourType colour) {
    if (GetLocator(colour))
        Log::Warning("WARNING - Calling AddLocator for existing colour: " + ToString(colour));
    else
        m_CardLocators[colour] = &CreateLocator(ToString(colour));
    Rebuild();
    return *GetLocator(colour);
}

void TrainCardLocatorManager::RemoveLocator(TrainColourType colour) {
    m_CardLocators.at(colour)->Object().Destroy();
    m_CardLocators.erase(colour);
}

TrainCardLocator& TrainCardLocatorManager::AddCombineLocator() {
    if (!m_CombineCardLocator)
        m_CombineCardLocator = &CreateLocator("CombineCardLocator");
    Rebuild();
    return *m_CombineCardLocator;
}

void TrainCardLocatorManager::RemoveCombineLocator() {
    if (const auto locator = std::exchange(m_CombineCardLocator, {}))
        locator->Object().Destroy();
}

void TrainCardLocatorManager::Rebuild() {
    std::vector<TrainCardLocator*> row;
    if (m_CombineCardLocator)
        row.push_back(m_CombineCardLocator.Get());
    for (const auto& [colour, locator] : m_CardLocators)
        row.push_back(locator.Get());

    // The hand may be filled while it is hidden, before the arc has had a frame.
    m_Spline->PositionSplineEndPoints();
    const Spline& arc = m_Spline->CurrentSpline();
    const float count = float(row.size());
    const float widest = arc.Length() > 0 ? std::max(kMaxCardSpacingPercent, kLeastCardStep / arc.Length())
                                          : kMaxCardSpacingPercent;
    const float spacing = std::min(widest, 1 / count);
    for (int slot = 0; slot < Count(row); ++slot) {
        const float along = 0.5f + spacing * (float(slot) - (count - 1) / 2);
        const Vector3 direction = arc.DirectionAt(along);
        row[slot]->Object().SetWorldPosition(m_Spline->Object().LocalToWorld(arc.PositionAt(along)));
        row[slot]->SetLocalRotation(glm::degrees(std::atan2(direction.x, direction.y)));
    }
    for (int slot = 0; slot < Count(row); ++slot)
        row[slot]->WidthInSight = slot + 1 < Count(row) ? glm::distance(row[slot]->GetWorldPosition(),
                                                                        row[slot + 1]->GetWorldPosition())
                                                        : std::numeric_limits<float>::infinity();
}

} // namespace Corvanta
