#include "frontend/maps/ScrollView.h"

#include "app/switches/ScriptingDefineChecker.h"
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
        return "SelectMap/Text/TooManyPlayers";
    return std::nullopt;
}

std::string SelectMapCellData::GetMapSpriteName() const {
    return ShowSimplifiedMap ? boost::replace_all_copy(MapRawData.BaseMapImage, "_2x", "_Simple")
                             : MapRawData.BaseMapImage;
}

void MapFeatures::SetFeaturesByMap(UITools::BindingManager& cell, const MapRawData& map, Colour startingColor,
                                   bool showPlayerCount) {
    for (const char* feature : kFeatures)
        cell.ShowSceneObject(fmt::format("{0}Feature", feature), false);
    for (const std::string& feature : map.FeaturesUI) {
        const std::string id = feature + "Feature";
        if (!cell.HasBinding(id))
            continue;
        cell.ShowSceneObject(id, true);
        cell.SetTextColor(id + "Text", startingColor);
        cell.SetImageColourField(id + "Icon", startingColor);
    }
    cell.ShowSceneObject("PlayerCountObj", true);
    cell.ShowSceneObject("PlayerCountText", showPlayerCount);
    cell.SetTextField("PlayerCountText", fmt::format("2-{0}", map.MaxPlayerCount));
}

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
    MapFeatures::SetFeaturesByMap(*m_Bindings, data.MapRawData);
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
                            index == 0 ? "General/Text/BaseGame"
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
    const float distance = std::min(std::abs(position), 2.0f);
    const float scale = 1 - kScaleFalloff * distance;
    m_Bindings->Object().SetLocalScale({scale, scale});
    m_Bindings->Object().SetAlpha(std::max(0.0f, 1 - kAlphaFalloff * distance));
}

void MapButtonCell::SetContextForConsoleIcons() {
    if (!HasExpansions() || m_HasInitialisedConsoleIcons)
        return;
    m_HasInitialisedConsoleIcons = true;
    m_Bindings->ShowSceneObject("ConsoleIcons", ScriptingDefineChecker::IsVlwUseController());
}

void ScrollView::ReadFields(const Fields& fields) {
    fields.Require("cells", m_Cells);
    fields.Read("cellSpacing", m_CellSpacing);
}

void ScrollView::OnCreated() {
    m_Context.OnCellClicked.Add(this, [this](int index) { SelectCell(index); });
    m_Context.OnMapPlayPressed.Add(this,
                                   [this](const SelectMapCellData& data) { Invoke(OnPlayPressed, data); });
}

void ScrollView::OnDestroyed() {
    m_SpawnedCells.clear();
}

void ScrollView::UpdateData(std::vector<SelectMapCellData> items) {
    m_Items = std::move(items);
    UITools::BindCollection& cells = *m_Cells;
    while (Count(m_SpawnedCells) > Count(m_Items)) {
        cells.RemoveChild(std::to_string(m_SpawnedCells.size() - 1));
        m_SpawnedCells.pop_back();
    }
    for (int index = Count(m_SpawnedCells); index < Count(m_Items); ++index)
        m_SpawnedCells.push_back(
            std::make_unique<MapButtonCell>(cells.AddChild(std::to_string(index)), m_Context));
    for (size_t index = 0; index < m_Items.size(); ++index)
        m_SpawnedCells[index]->UpdateContent(m_Items[index]);
    if (m_Context.SelectedIndex >= Count(m_Items))
        m_Context.SelectedIndex = -1;
    UpdatePosition(m_Position);
}

MapButtonCell* ScrollView::Cell(int index) const {
    return index >= 0 && index < Count(m_SpawnedCells) ? m_SpawnedCells[size_t(index)].get() : nullptr;
}

void ScrollView::SelectCell(int index) {
    if (index < 0 || index >= Count(m_Items) || index == m_Context.SelectedIndex)
        return;
    UpdateSelection(index);
    ScrollTo(index, kSelectDuration);
}

void ScrollView::ScrollTo(int index, float duration) {
    if (index < 0 || index >= Count(m_Items))
        return;
    UpdateSelection(index);
    m_Scroll = Scroll{.From = m_Position, .To = float(index), .Duration = duration};
}

void ScrollView::UpdateSelection(int index) {
    if (index == m_Context.SelectedIndex || !Cell(index))
        return;
    const SelectMapCellData data = Cell(index)->CurrentMapCellData().value_or(m_Items[size_t(index)]);
    m_Context.SelectedIndex = index;
    m_Context.CurrentSelectedMap = data.MapRawData;
    m_Context.OnCellChanged(index);
    Invoke(OnBaseMapChanged, data);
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
    if (!m_Scroll)
        return;
    m_Scroll->Elapsed += Time::DeltaTime();
    const float t =
        m_Scroll->Duration > 0 ? std::clamp(m_Scroll->Elapsed / m_Scroll->Duration, 0.0f, 1.0f) : 1;
    UpdatePosition(m_Scroll->From + (m_Scroll->To - m_Scroll->From) * Evaluate(Ease::OutCubic, t));
    if (t >= 1)
        m_Scroll.reset();
}

void ScrollView::UpdatePosition(float position) {
    m_Position = std::clamp(position, 0.0f, std::max(0.0f, float(Count(m_Items) - 1)));
    // The cells stand in a column, the first at the top, whose point at the position is the carousel's
    // middle.
    for (size_t index = 0; index < m_SpawnedCells.size(); ++index) {
        const float offset = float(index) - m_Position;
        MapButtonCell& cell = *m_SpawnedCells[index];
        const SceneObject object = cell.Bindings().Object();
        object.SetLocalPosition({object.LocalPosition().x, -offset * m_CellSpacing});
        cell.UpdatePosition(offset);
    }
}

int ScrollView::NearestIndex() const {
    return std::clamp(int(std::lround(m_Position)), 0, std::max(0, Count(m_Items) - 1));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    m_IsDragging = true;
    m_Scroll.reset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_CellSpacing > 0)
        UpdatePosition(m_Position + event.Delta.y / (m_CellSpacing * Object().WorldScale().y));
}

// Settles on the map nearest the middle.
void ScrollView::OnEndDrag(const PointerEvent&) {
    m_IsDragging = false;
    ScrollTo(NearestIndex(), kSelectDuration);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (event.Scroll.y != 0)
        SelectCell(NearestIndex() + (event.Scroll.y > 0 ? -1 : 1));
}

} // namespace Corvanta
