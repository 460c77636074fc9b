#pragma once

#include <functional>

namespace Corvanta {

struct MapCellData;
struct MapRawData;

/// What the cells of the map-selection scroller share.
struct Context {
    int SelectedIndex = -1;
    const MapRawData* CurrentSelectedMap = nullptr;
    std::function<void(int)> OnCellClicked, OnCellChanged;
    std::function<void(const MapCellData&)> OnMapPlayPressed;
};

} // namespace Corvanta
