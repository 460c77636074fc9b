/*
 * Keeps the table of computer-player personalities and answers look-ups by scanning it. A load
 * replaces the whole table, so row pointers handed out earlier last only as long as something
 * still shares those rows.
 */
#pragma once

#include "rules/content/store/Metadata.h"

#include <string_view>

namespace Corvanta {

/// The strategies of one difficulty.
struct AIPersonalityRawData : Metadata {
    std::string Personality;
    std::vector<std::string> Strategies;
};
BOOST_DESCRIBE_STRUCT(AIPersonalityRawData, (Metadata), (Personality, Strategies))

class AIPersonalityData {
public:
    void ProcessAIPersonalityData(Rows<AIPersonalityRawData> aiPersonalityRawData) {
        m_AIPersonalityRawData = std::move(aiPersonalityRawData);
    }

    /// By `Personality`; null if there is none.
    const AIPersonalityRawData* GetAIPersonalityRawData(std::string_view id) const {
        return FindRow(m_AIPersonalityRawData, &AIPersonalityRawData::Personality, id);
    }
    // Matches `UniqueId`, while the look-up above matches `Personality`, so the two accept the
    // same text only where both columns agree.
    bool IsIdValid(std::string_view id) const {
        return FindRow(m_AIPersonalityRawData, &Metadata::UniqueId, id);
    }
    const Rows<AIPersonalityRawData>& GetAllAIPersonalityRawData() const { return m_AIPersonalityRawData; }

private:
    Rows<AIPersonalityRawData> m_AIPersonalityRawData;
};

} // namespace Corvanta
