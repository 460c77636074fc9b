#pragma once

#include "core/data/Enum.h"

namespace Corvanta {

struct DestinationCardRawData;

/// One line of a final score.
struct EndGamePoints {
    enum class PointsSource {
        Stations,
        LongestRouteTicket,
        CompletedTickets,
        UncompletedTickets,
        GlobetrotterBonus,
        MandalaBonus,
        ExplorerBonus,
        Souvenirs
    };
    BOOST_DESCRIBE_NESTED_ENUM(PointsSource, Stations, LongestRouteTicket, CompletedTickets,
                               UncompletedTickets, GlobetrotterBonus, MandalaBonus, ExplorerBonus, Souvenirs)

    EndGamePoints(PointsSource source, int change) : Source(source), Change(change) {}
    virtual ~EndGamePoints() = default;

    // Which of the two kinds below it is, if either.
    bool IsPiece() const { return Source == PointsSource::Stations || Source == PointsSource::MandalaBonus; }
    bool IsDestination() const {
        return Source == PointsSource::CompletedTickets || Source == PointsSource::UncompletedTickets;
    }

    PointsSource Source;
    int Change;
};

/// A line that counts unbuilt stations or mandalas.
struct EndGamePointsPiece : EndGamePoints {
    EndGamePointsPiece(PointsSource source, int change, int pieceCount)
        : EndGamePoints(source, change), PieceCount(pieceCount) {}

    int PieceCount;
};

/// The line of one ticket, won or lost.
struct EndGamePointsDestination : EndGamePoints {
    EndGamePointsDestination(PointsSource source, int change, const DestinationCardRawData& ticket)
        : EndGamePoints(source, change), DestinationData(&ticket) {}

    const DestinationCardRawData* DestinationData;
};

} // namespace Corvanta
