#pragma once

#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

/// The utility functions of one strategy, with a rank for each.
struct AIStrategiesRawData : Metadata {
    std::string Strategy;
    std::vector<std::string> UtilityFunctions;
    std::vector<int> Ranks;
};
BOOST_DESCRIBE_STRUCT(AIStrategiesRawData, (Metadata), (Strategy, UtilityFunctions, Ranks))

class AIStrategiesData {
public:
    void ProcessAIStrategiesData(Rows<AIStrategiesRawData> aiStrategiesRawData) {
        m_AIStrategiesData = std::move(aiStrategiesRawData);
    }

    /// By `Strategy`; null if there is none.
    const AIStrategiesRawData* GetAIStrategiesRawData(std::string_view id) const {
        return FindRow(m_AIStrategiesData, &AIStrategiesRawData::Strategy, id);
    }
    bool IsIdValid(std::string_view id) const { return FindRow(m_AIStrategiesData, &Metadata::UniqueId, id); }
    const Rows<AIStrategiesRawData>& GetAllAIStrategiesRawData() const { return m_AIStrategiesData; }

private:
    Rows<AIStrategiesRawData> m_AIStrategiesData;
};

} // namespace Corvanta
