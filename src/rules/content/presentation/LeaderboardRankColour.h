#pragma once

#include "core/data/Colour.h"
#include "rules/content/store/Metadata.h"

namespace Corvanta {

/// The background of a leaderboard's line for one of the top places.
struct LeaderboardRankColourRawData : Metadata {
    int Position = 0;
    std::string Name;
    Corvanta::Colour Colour;
};
BOOST_DESCRIBE_STRUCT(LeaderboardRankColourRawData, (Metadata), (Position, Name, Colour))

class LeaderboardRankColour {
public:
    void ProcessLeaderboardRankColourData(Rows<LeaderboardRankColourRawData> rows) {
        m_LeaderboardRankColourRawData = std::move(rows);
    }

    /// Null for a place without a colour.
    const LeaderboardRankColourRawData* GetLeaderboardRankColourRawData(int position) const {
        return FindRow(m_LeaderboardRankColourRawData, &LeaderboardRankColourRawData::Position, position);
    }

private:
    Rows<LeaderboardRankColourRawData> m_LeaderboardRankColourRawData;
};

} // namespace Corvanta
