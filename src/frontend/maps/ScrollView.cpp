#include "frontend/maps/ScrollView.h"

#include "app/HelperMethods.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"
#include "engine/motion/Easing.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindCollection.h"
#include "ui/bindings/BindingManager.h"

#include <boost/algorithm/string/replace.hpp>
#include <fmt/format.h>

namespace Corvanta {

CORVANTA_COMPONENT(ScrollView)

namespace {

// How the cells further from the middle fall away.
constexpr float kScaleFalloff = 0.18f;
constexpr float kAlphaFalloff = 0.45f;

Sprite SpriteNamed(const std::string& name) {
    return !name.empty() && Assets::HasSprite(name) ? Assets::LoadSprite(name) : Sprite{};
}

} // namespace

std::optional<std::string> SelectMapCellData::GetUnavailableLocKey() const {
    if (!CorrectPlayerCount)
        return LocKeys::SelectMap::TEXT_TOO_MANY_PLAYERS;
    return std::nullopt;
}

std::string SelectMapCellData::GetMapSpriteName() const {
    return ShowSimplifiedMap ? boost::replace_all_copy(MapRawData.BaseMapImage, "_2x", "_Simple")
                             : MapRawData.BaseMapImage;
}

namespace Scripts::UI {

void MapFeatures::SetFeaturesByMap(const MapRawData& map) {
    UITools::BindingManager& cell = *m_BindingManager;
    for (const char* feature : kFeatures)
        cell.ShowSceneObject(fmt::format("{0}Feature", feature), false);
    for (const std::string& feature : map.FeaturesUI) {
        const std::string id = feature + "Feature";
        if (!cell.HasBinding(id))
            continue;
        cell.ShowSceneObject(id, true);
        cell.SetTextColor(id + "Text", m_StartingColor);
        cell.SetImageColourField(id + "Icon", m_StartingColor);
    }
    cell.ShowSceneObject("PlayerCountObj", true);
    cell.ShowSceneObject("PlayerCountText", m_ShowPlayerCount);
    cell.SetTextField("PlayerCountText", fmt::format("2-{0}", map.MaxPlayerCount));
}

} // namespace Scripts::UI

MapButtonCell::~MapButtonCell() {
    m_Context->OnCellChanged.RemoveAll(this);
}

void MapButtonCell::UpdateContent(const SelectMapCellData& data) {
    m_Context->OnCellChanged.RemoveAll(this);
    m_Context->OnCellChanged.Add(this, &MapButtonCell::OnCellChanged);
    m_BaseMapCellData = data;
    m_CellIndex = data.Index;
    m_Bindings->Object().SetName(data.MapRawData.BaseMapId + " map select");

    m_Bindings->SetSprite("BaseMapImage", SpriteNamed(data.GetMapSpriteName()));
    m_Bindings->SetButtonCallback("CellButton", [this] { m_Context->OnCellClicked(m_CellIndex); });
    m_Bindings->SetSprite("MapIcon", SpriteNamed(data.MapRawData.MapIcon));
    m_Bindings->ShowSceneObject("Expansions", !data.Expansions.empty());
    if (!data.Expansions.empty())
        InitExpansionsPanel(data);
    // The variant chosen before stays chosen, with the new list's data.
    UpdateMapViewForMapData(m_CurrentMapCellData ? DataForEntry(m_ExpansionSelectedIndex) : data);
    m_Bindings->SetTextLocKey("MapName", data.MapRawData.DisplayNameLocKey);
    m_Bindings->ShowSceneObject("Lock", !data.CorrectPlayerCount);
    const auto unavailable = data.GetUnavailableLocKey();
    m_Bindings->ShowSceneObject("MapUnavailable", unavailable.has_value());
    if (unavailable)
        m_Bindings->SetTextLocKey("MapUnavailableLabel", *unavailable);
    OnCellChanged(m_Context->SelectedIndex);
    m_IsInitialised = true;
}

SelectMapCellData MapButtonCell::DataForEntry(int index) const {
    const SelectMapCellData& base = *m_BaseMapCellData;
    if (index <= 0 || index > Count(base.Expansions))
        return base;
    SelectMapCellData expansion = base.Expansions[size_t(index - 1)];
    expansion.ShowSimplifiedMap = base.ShowSimplifiedMap;
    return expansion;
}

void MapButtonCell::UpdateMapViewForMapData(const SelectMapCellData& data) {
    m_CurrentMapCellData = data;
    m_MapFeatures.SetFeaturesByMap(data.MapRawData);
    m_Bindings->ShowSceneObject("PlayButton", true);
    m_Bindings->SetButtonCallback("PlayButton",
                                  [this] { m_Context->OnMapPlayPressed(*m_CurrentMapCellData); });
    m_Bindings->SetButtonInteractable("PlayButton", data.AvailableToPlay());
    m_Bindings->ShowSceneObject("ExpansionImage", data.IsExpansion());
    if (data.IsExpansion())
        m_Bindings->SetSprite("ExpansionImage", SpriteNamed(data.MapRawData.ExpansionImage));
}

void MapButtonCell::InitExpansionsPanel(const SelectMapCellData& data) {
    m_ExpansionsBindingManagers.clear();
    UITools::BindCollection& row = m_Bindings->GetCollectionBinding("Expansions");
    const int count = Count(data.Expansions);
    for (int index = 0; index <= count; ++index) {
        const std::string id = fmt::format("Expansion{0}", index);
        UITools::BindingManager& entry = row.IsChildExists(id) ? row.GetChild(id) : row.AddChild(id);
        m_ExpansionsBindingManagers.push_back(&entry);
        entry.ShowSceneObject("Selected", m_ExpansionSelectedIndex >= 0 && m_ExpansionSelectedIndex == index);
        entry.SetTextLocKey("ExpansionText",
                            index == 0 ? LocKeys::General::TEXT_BASE_GAME
                                       : data.Expansions[size_t(index - 1)].MapRawData.SubtitleLocKey);
        entry.SetButtonCallback("ExpansionButton", [this, index] { OnExpansionSelected(index); });
        const std::string image =
            index == 0 ? "" : data.Expansions[size_t(index - 1)].MapRawData.ExpansionImage;
        entry.ShowSceneObject("ExpansionSprite", !image.empty());
        if (!image.empty())
            entry.SetSprite("ExpansionSprite", SpriteNamed(image));
    }
}

void MapButtonCell::OnExpansionSelected(int index) {
    if (index < 0 || index >= Count(m_ExpansionsBindingManagers))
        return;
    if (m_ExpansionSelectedIndex >= 0 && m_ExpansionSelectedIndex < Count(m_ExpansionsBindingManagers))
        m_ExpansionsBindingManagers[size_t(m_ExpansionSelectedIndex)]->ShowSceneObject("Selected", false);
    // The entry's text takes the colour of its state from the template.
    m_ExpansionsBindingManagers[size_t(index)]->ShowSceneObject("Selected", true);
    m_ExpansionSelectedIndex = index;
    const SelectMapCellData chosen = DataForEntry(index);
    m_Context->CurrentSelectedMap = chosen.MapRawData;
    UpdateMapViewForMapData(chosen);
}

bool MapButtonCell::HasExpansions() const {
    return m_BaseMapCellData && !m_BaseMapCellData->Expansions.empty();
}

void MapButtonCell::MoveExpansionSelectInDirection(int direction) {
    const int count = m_BaseMapCellData ? Count(m_BaseMapCellData->Expansions) : 0;
    if (direction < 0 && m_ExpansionSelectedIndex > 0)
        OnExpansionSelected(m_ExpansionSelectedIndex + direction);
    else if (direction == 0)
        OnExpansionSelected(m_ExpansionSelectedIndex);
    else if (direction > 0 && m_ExpansionSelectedIndex < count)
        OnExpansionSelected(m_ExpansionSelectedIndex + direction);
}

// Only the map in the middle takes presses on its own buttons; a press on any other selects it.
void MapButtonCell::OnCellChanged(int index) {
    const bool isSelected = index == m_CellIndex;
    if (const SceneObject row = m_Bindings->GetObject("Expansions"))
        row.SetInteractable(isSelected);
    m_Bindings->ShowSceneObject("CellButton", !isSelected);
}

void MapButtonCell::UpdatePosition(float position) {
    m_CurrentPosition = position;
    PlayScrollState(position);
}

// The pose at a time of the carousel: the middle at 0.5, a neighbour one cell interval away.
void MapButtonCell::PlayScrollState(float normalisedTime) {
    const float cells = m_Context->CellInterval > 0 ? (normalisedTime - 0.5f) / m_Context->CellInterval : 0;
    const float distance = std::min(std::abs(cells), 2.0f);
    const float scale = 1 - kScaleFalloff * distance;
    m_Bindings->Object().SetLocalScale({scale, scale});
    m_Bindings->Object().SetAlpha(std::max(0.0f, 1 - kAlphaFalloff * distance));
}

void MapButtonCell::SetContextForConsoleIcons() {
    if (!HasExpansions() || m_HasInitialisedConsoleIcons)
        return;
    m_HasInitialisedConsoleIcons = true;
    // The prompts are injected with the cell when it is made, so they only need their actions.
    m_Bindings->ShowSceneObject("ConsoleIcons", ScriptingDefineChecker::IsVlwUseController());
    HelperMethods::BindControllerAction(*m_Bindings, "ConsoleRightTrigger",
                                        QVTInputAction::SelectMapMenu_ChangeTimerRight);
    HelperMethods::BindControllerAction(*m_Bindings, "ConsoleLeftTrigger",
                                        QVTInputAction::SelectMapMenu_ChangeTimerLeft);
}

void ScrollController::ScrollTo(int index, float duration, Ease easing) {
    if (index < 0 || index >= totalCount)
        return;
    m_Scroll = Scroll{.From = m_Position, .To = float(index), .Duration = duration, .Easing = easing};
    Invoke(onSelectionChanged, index);
}

void ScrollController::Drag(float items) {
    SetPosition(m_Position + items);
}

void ScrollController::EndDrag(float duration) {
    ScrollTo(NearestIndex(), duration, Ease::OutCubic);
}

int ScrollController::NearestIndex() const {
    return std::clamp(int(std::lround(m_Position)), 0, std::max(0, totalCount - 1));
}

void ScrollController::Update(float deltaTime) {
    if (!m_Scroll)
        return;
    m_Scroll->Elapsed += deltaTime;
    const float t =
        m_Scroll->Duration > 0 ? std::clamp(m_Scroll->Elapsed / m_Scroll->Duration, 0.0f, 1.0f) : 1;
    const Scroll scroll = *m_Scroll;
    if (t >= 1)
        m_Scroll.reset();
    SetPosition(scroll.From + (scroll.To - scroll.From) * Evaluate(scroll.Easing, t));
}

void ScrollController::SetPosition(float position) {
    m_Position = std::clamp(position, 0.0f, std::max(0.0f, float(totalCount - 1)));
    Invoke(onValueChanged, m_Position);
}

void ScrollView::ReadFields(const Fields& fields) {
    fields.Require("cells", cellTemplate);
    fields.Read("cellSpacing", m_CellSpacing);
}

void ScrollView::OnCreated() {
    m_ScrollViewRectTransform = Object();
    m_ContentContainerRect = cellTemplate->Object();
    m_ViewPortMiddle = m_ContentContainerRect.WorldPosition();
    m_CanvasScaleFactor =
        m_ContentContainerRect.Parent() ? m_ContentContainerRect.Parent().WorldScale().y : 1;
    m_HasForcedLayout = false;
    m_Context.OnCellClicked.Add(this, [this](int index) { SelectCell(index); });
    m_Context.OnMapPlayPressed.Add(this,
                                   [this](const SelectMapCellData& data) { Invoke(OnPlayPressed, data); });
    scroller.onValueChanged = [this](float position) { UpdatePosition(position); };
    scroller.onSelectionChanged = [this](int index) { UpdateSelection(index); };
}

void ScrollView::OnDestroyed() {
    scroller.onValueChanged = {};
    scroller.onSelectionChanged = {};
    m_Context.OnCellClicked.RemoveAll(this);
    m_Context.OnMapPlayPressed.RemoveAll(this);
    m_SpawnedCells.clear();
}

void ScrollView::UpdateData(std::vector<SelectMapCellData> items) {
    m_Items = std::move(items);
    m_BaseMapsCount = Count(m_Items);
    m_Context.CellInterval = m_BaseMapsCount > 0 ? 1.0f / float(m_BaseMapsCount) : 1;
    UpdateContents();
    if (ScriptingDefineChecker::IsVlwUseController())
        for (const auto& cell : m_SpawnedCells)
            cell->SetContextForConsoleIcons();
    scroller.totalCount = m_BaseMapsCount;
    if (m_Context.SelectedIndex >= Count(m_Items))
        m_Context.SelectedIndex = -1;
    Refresh();
}

void ScrollView::UpdateContents() {
    UITools::BindCollection& cells = *cellTemplate;
    while (Count(m_SpawnedCells) > Count(m_Items)) {
        cells.RemoveChild(std::to_string(m_SpawnedCells.size() - 1));
        m_SpawnedCells.pop_back();
    }
    for (int index = Count(m_SpawnedCells); index < Count(m_Items); ++index) {
        m_SpawnedCells.push_back(
            std::make_unique<MapButtonCell>(cells.AddChild(std::to_string(index)), m_Context));
        m_HasForcedLayout = false;
    }
    for (size_t index = 0; index < m_Items.size(); ++index)
        m_SpawnedCells[index]->UpdateContent(m_Items[index]);
}

MapButtonCell* ScrollView::Cell(int index) const {
    return index >= 0 && index < Count(m_SpawnedCells) ? m_SpawnedCells[size_t(index)].get() : nullptr;
}

void ScrollView::SelectCell(int index) {
    if (index < 0 || index >= Count(m_Items) || index == m_Context.SelectedIndex)
        return;
    ScrollTo(index, kSelectDuration);
}

void ScrollView::ScrollTo(int index, float duration) {
    scroller.ScrollTo(index, duration, Ease::OutCubic);
}

void ScrollView::UpdateSelection(int index) {
    if (index == m_Context.SelectedIndex || !Cell(index))
        return;
    const SelectMapCellData data = Cell(index)->CurrentMapCellData().value_or(m_Items[size_t(index)]);
    m_Context.SelectedIndex = index;
    m_Context.CurrentSelectedMap = data.MapRawData;
    m_Context.OnCellChanged(index);
    Invoke(OnBaseMapChanged, data);
    Refresh();
    if (ScriptingDefineChecker::IsVlwUseController())
        for (const auto& cell : m_SpawnedCells)
            cell->SetContextForConsoleIcons();
}

void ScrollView::TryMoveExpansionSelect(int direction) {
    if (MapButtonCell* cell = Cell(m_Context.SelectedIndex); cell && cell->HasExpansions())
        cell->MoveExpansionSelectInDirection(direction);
}

const MapRawData* ScrollView::GetCurrentSelectedMapData() const {
    return m_Context.CurrentSelectedMap ? &*m_Context.CurrentSelectedMap : nullptr;
}

void ScrollView::Update() {
    scroller.Update(Time::DeltaTime());
}

// Each cell gets its normalised place, the middle at 0.5; then the column moves under the middle.
void ScrollView::UpdatePosition(float position) {
    const float clamped = std::clamp(position, 0.0f, std::max(0.0f, float(Count(m_Items) - 1)));
    for (size_t index = 0; index < m_SpawnedCells.size(); ++index)
        m_SpawnedCells[index]->UpdatePosition(0.5f + (float(index) - clamped) * m_Context.CellInterval);
    if (!std::exchange(m_HasForcedLayout, true))
        ForceLayout();
    CentreOn(clamped);
}

// The column: the first cell at the top, each next one a spacing further down.
void ScrollView::ForceLayout() {
    for (size_t index = 0; index < m_SpawnedCells.size(); ++index) {
        const SceneObject object = m_SpawnedCells[index]->Bindings().Object();
        object.SetLocalPosition({object.LocalPosition().x, -float(index) * m_CellSpacing});
    }
}

// Keeps the point between the two nearest cells that the position gives at the carousel's middle.
void ScrollView::CentreOn(float position) {
    const int closest = int(std::floor(position));
    const int next = int(std::ceil(position));
    if (closest < 0 || next > Count(m_SpawnedCells) - 1)
        return;
    m_closestElementY = m_SpawnedCells[size_t(closest)]->Bindings().Object().WorldPosition().y;
    m_nextElementY = m_SpawnedCells[size_t(next)]->Bindings().Object().WorldPosition().y;
    if (std::isnan(m_closestElementY) || std::isnan(m_nextElementY) || m_CanvasScaleFactor == 0)
        return;
    if (closest == next) {
        m_CenteringYTarget = m_closestElementY;
        if (m_CenteringYTarget == m_ViewPortMiddle.y)
            return;
    } else {
        m_PercentageToNextElement = std::clamp(position - float(closest), 0.0f, 1.0f);
        m_CenteringYTarget =
            m_closestElementY + (m_nextElementY - m_closestElementY) * m_PercentageToNextElement;
    }
    m_ScaledDiffToMiddle = m_CenteringYTarget - m_ViewPortMiddle.y;
    m_MinusExistingAdjustment = m_ScaledDiffToMiddle / m_CanvasScaleFactor;
    const Vector2 anchored = m_ContentContainerRect.LocalPosition();
    m_ContentContainerRect.SetLocalPosition({anchored.x, anchored.y - m_MinusExistingAdjustment});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    scroller.BeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_CellSpacing > 0)
        scroller.Drag(event.Delta.y / (m_CellSpacing * Object().WorldScale().y));
}

// Settles on the map nearest the middle.
void ScrollView::OnEndDrag(const PointerEvent&) {
    scroller.EndDrag(kSelectDuration);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (event.Scroll.y != 0)
        SelectCell(scroller.NearestIndex() + (event.Scroll.y > 0 ? -1 : 1));
}

} // namespace Corvanta
