#pragma once

#include "core/Event.h"
#include "engine/Math.h"
#include "engine/scene/Assets.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

/// What the HUD asks of the board under it. The defaults are those of a table with no board.
class IHudBoard {
public:
    virtual ~IHudBoard() = default;

    Event<> OnCameraMoved;

    virtual void SetPanningEnabled(bool) {}
    virtual void SetInteractionEnabled(bool) {}
    /// Frames the board clear of a banner across the top of the screen.
    virtual void SetRoomForTopBanner(bool) {}

    /// Takes away all that would give the local player's plans away (the claim preview too), and zooms out.
    virtual void ClearPlayerMarks() {}
    virtual void RestorePlayerMarks(PlayerIdType) {}

    /// Where the carriages of a track stand on the screen, a square each, so that what is put over the board
    /// can leave them in sight. None for a track the board lacks.
    virtual std::vector<Rect> RouteOnScreen(const Route&) const { return {}; }
    /// The same for every track that is lit as the one chosen.
    virtual std::vector<Rect> SelectedRoutesOnScreen() const { return {}; }
    /// The same for the track that a tap at that point of the screen would mean, if there is one.
    virtual std::vector<Rect> RouteAtOnScreen(Vector2 /*screenPoint*/) const { return {}; }

    virtual void HighlightClaimedRoute(const Route&) {}
    virtual void StopAllClaimedRouteHighlights() {}

    /// The cosmetics with which the local player's claims are previewed.
    virtual void SetPreviewTrains(const std::string& /*carriageId*/, const std::string& /*locomotiveId*/) {}
};

} // namespace Corvanta
