#pragma once

#include "core/data/Lists.h"
#include "engine/input/Pointer.h"
#include "engine/motion/Easing.h"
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
    /// The distance between two cells in the cells' normalised positions: one over the number of maps.
    float CellInterval = 1;
    std::optional<MapRawData> CurrentSelectedMap;
    Event<int> OnCellChanged, OnCellClicked;
    Event<const SelectMapCellData&> OnMapPlayPressed;
};

namespace Scripts::UI {

/// Shows a cell's map features as a row of icons, and the player range.
class MapFeatures {
public:
    /// Every feature that a map may list; the cell has a chip for each.
    static constexpr std::array kFeatures = {"LongestRoute", "Globetrotter", "Tormuns",  "Stations",
                                             "Tunnels",      "Ferries",      "Mandala",  "Explorer",
                                             "Mountains",    "Souvenirs",    "Countries"};

    explicit MapFeatures(UITools::BindingManager& bindings) : m_BindingManager(&bindings) {}

    void SetFeaturesByMap(const MapRawData& map);

    Colour m_StartingColor{1, 1, 1, 1};
    bool m_ShowPlayerCount = true;

private:
    UITools::BindingManager* m_BindingManager;
};

} // namespace Scripts::UI

/// One map of the carousel: its picture, name and features, a play button, and a button for the base game and
/// for each of its variants.
class MapButtonCell : public Tracked {
public:
    MapButtonCell(UITools::BindingManager& bindings, Context& context)
        : m_Bindings(&bindings), m_Context(&context), m_MapFeatures(bindings) {}
    ~MapButtonCell();

    void UpdateContent(const SelectMapCellData& data);
    /// The cell's normalised place along the carousel, 0.5 in the middle; the pose is the "scroll"
    /// state's at that time: the further from the middle, the smaller and fainter.
    void UpdatePosition(float position);
    /// Cells are never hidden: the carousel's clip does that.
    void SetVisible(bool) {}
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
    void PlayScrollState(float normalisedTime);

    UITools::BindingManager* m_Bindings;
    Context* m_Context;
    Scripts::UI::MapFeatures m_MapFeatures;
    std::optional<SelectMapCellData> m_CurrentMapCellData, m_BaseMapCellData;
    std::vector<UITools::BindingManager*> m_ExpansionsBindingManagers;
    int m_ExpansionSelectedIndex = 0;
    bool m_HasInitialisedConsoleIcons = false;
    bool m_IsInitialised = false;
    float m_CurrentPosition = 0;
    int m_CellIndex = 0;
};

/// The carousel's scroll controller: one position, which a drag moves, which settles on the nearest item
/// when let go, and which scrolls to an item over a time.
class ScrollController {
public:
    std::function<void(float)> onValueChanged;
    std::function<void(int)> onSelectionChanged;
    int totalCount = 0;

    float Position() const { return m_Position; }
    void ScrollTo(int index, float duration, Ease easing);
    /// By that many items; the position stays within the items.
    void Drag(float items);
    void BeginDrag() { m_Scroll.reset(); }
    /// Settles on the item nearest the position, and tells which it is.
    void EndDrag(float duration);
    int NearestIndex() const;
    void Update(float deltaTime);

private:
    void SetPosition(float position);

    float m_Position = 0;
    struct Scroll {
        float From = 0, To = 0, Duration = 0, Elapsed = 0;
        Ease Easing = Ease::OutCubic;
    };
    std::optional<Scroll> m_Scroll;
};

/// The map carousel: one cell per base map in a column, the selected one in the middle. The scroller's
/// position places the cells, and the column moves so that the point between the two nearest cells that
/// the position gives stays in the carousel's middle. A click on another map, or the gamepad, scrolls
/// there.
///
/// Fields: `cells` (the collection of cells, whose row is the cell's template), `cellSpacing` (the distance
/// between two cells' middles in the column).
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
    float Position() const { return scroller.Position(); }
    MapButtonCell* Cell(int index) const;
    ScrollController& Scroller() { return scroller; }
    UITools::BindCollection& CellTemplate() const { return *cellTemplate; }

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
    /// Hands the items to the cells, one cell for each, and lays them out.
    void UpdateContents();
    void Refresh() { UpdatePosition(scroller.Position()); }
    void UpdateSelection(int index);
    void UpdatePosition(float position);
    void ForceLayout();
    void CentreOn(float position);

    Context m_Context;
    ScrollController scroller;
    Weak<UITools::BindCollection> cellTemplate;
    float m_CellSpacing = 400;
    std::vector<SelectMapCellData> m_Items;
    std::vector<std::unique_ptr<MapButtonCell>> m_SpawnedCells;
    int m_BaseMapsCount = 0;
    bool m_HasForcedLayout = false;

    // Where the middle is, and the centring's steps, kept for a look in the debugger.
    Vector2 m_ViewPortMiddle{};
    SceneObject m_ContentContainerRect, m_ScrollViewRectTransform;
    float m_CanvasScaleFactor = 1;
    float m_CenteringYTarget = 0, m_ScaledDiffToMiddle = 0, m_PercentageToNextElement = 0;
    float m_MinusExistingAdjustment = 0, m_closestElementY = 0, m_nextElementY = 0;
};

} // namespace Corvanta
