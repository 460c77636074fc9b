#pragma once

#include "core/data/Lists.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "frontend/maps/SelectMapCellData.h"

namespace Corvanta {

namespace UITools {
class BindCollection;
class BindingManager;
} // namespace UITools

/// What the carousel and its cells share.
struct Context {
    int SelectedIndex = -1;
    std::optional<MapRawData> CurrentSelectedMap;
    Event<int> OnCellChanged, OnCellClicked;
    Event<const SelectMapCellData&> OnMapPlayPressed;
};

/// Shows the map features as a row of icons, and the player range.
class MapFeatures {
public:
    /// Every feature that a map may list; the cell has a chip for each.
    static constexpr std::array kFeatures = {"LongestRoute", "Globetrotter", "Tormuns",  "Stations",
                                             "Tunnels",      "Ferries",      "Mandala",  "Explorer",
                                             "Mountains",    "Souvenirs",    "Countries"};

    static void SetFeaturesByMap(UITools::BindingManager& cell, const MapRawData& map,
                                 Colour startingColor = {1, 1, 1, 1}, bool showPlayerCount = true);
};

/// One map of the carousel: its picture, name and features, a play button, and a button for the base game and
/// for each of its variants.
class MapButtonCell : public Tracked {
public:
    MapButtonCell(UITools::BindingManager& bindings, Context& context)
        : m_Bindings(&bindings), m_Context(&context) {}
    ~MapButtonCell();

    void UpdateContent(const SelectMapCellData& data);
    /// From -1 above the middle to 1 below it; the further from the middle, the smaller and fainter.
    void UpdatePosition(float position);
    bool HasExpansions() const;
    void MoveExpansionSelectInDirection(int direction);
    void OnExpansionSelected(int index);
    void SetContextForConsoleIcons();

    const std::optional<SelectMapCellData>& CurrentMapCellData() const { return m_CurrentMapCellData; }
    bool IsInitialised() const { return m_IsInitialised; }
    UITools::BindingManager& Bindings() const { return *m_Bindings; }

private:
    void UpdateMapViewForMapData(const SelectMapCellData& data);
    void InitExpansionsPanel(const SelectMapCellData& data);
    void OnCellChanged(int index);
    SelectMapCellData DataForEntry(int index) const;

    UITools::BindingManager* m_Bindings;
    Context* m_Context;
    std::optional<SelectMapCellData> m_CurrentMapCellData, m_BaseMapCellData;
    std::vector<UITools::BindingManager*> m_ExpansionsBindingManagers;
    int m_ExpansionSelectedIndex = 0;
    bool m_HasInitialisedConsoleIcons = false;
    bool m_IsInitialised = false;
    float m_CurrentPosition = 0;
    int m_CellIndex = 0;
};

/// The map carousel: one cell per base map in a column, the selected one in the middle. It stands at one
/// position, which a drag or the wheel moves and which settles on the nearest map; a click on another map,
/// or the gamepad, scrolls there.
///
/// Fields: `cells` (the collection of cells, whose row is the cell's template), `cellSpacing` (the distance
/// between two cells' middles).
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    static constexpr float kSelectDuration = 0.35f;

    std::function<void(const SelectMapCellData&)> OnPlayPressed, OnBaseMapChanged;

    void UpdateData(std::vector<SelectMapCellData> items);
    void SelectCell(int index);
    /// Scrolls to the map over that time, as a gamepad does.
    void ScrollTo(int index, float duration);
    void TryMoveExpansionSelect(int direction);
    const MapRawData* GetCurrentSelectedMapData() const;
    int SelectedIndex() const { return m_Context.SelectedIndex; }
    int ItemCount() const { return Count(m_Items); }
    float Position() const { return m_Position; }
    MapButtonCell* Cell(int index) const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void ReadFields(const Fields& fields) override;
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void UpdateSelection(int index);
    void UpdatePosition(float position);
    int NearestIndex() const;

    Context m_Context;
    Weak<UITools::BindCollection> m_Cells;
    float m_CellSpacing = 400;
    std::vector<SelectMapCellData> m_Items;
    std::vector<std::unique_ptr<MapButtonCell>> m_SpawnedCells;
    float m_Position = 0;
    bool m_IsDragging = false;
    struct Scroll {
        float From = 0, To = 0, Duration = 0, Elapsed = 0;
    };
    std::optional<Scroll> m_Scroll;
};

} // namespace Corvanta
