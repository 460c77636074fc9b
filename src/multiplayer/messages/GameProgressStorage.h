#pragma once

#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"

namespace Corvanta {

/// A stored time for each game id.
class GameProgressStorage {
public:
    using ProgressMap = OrderedMap<std::string, DateTime>;

    static constexpr std::string_view GAME_PROGRESS_KEY = "QVT.GameProgress";

    void Save(const ProgressMap& progress);
    ProgressMap Load() const;
    void ClearAllProgress();
};

} // namespace Corvanta
