#pragma once

#include "engine/scene/Assets.h"
#include "hud/BoundView.h"
#include "rules/Vocabulary.h"

#include <functional>
#include <optional>

namespace Corvanta {

class DataProvider;
class GameManager;
class GameState;

/// What a claim would bring, shown before it is made: its points, a carriage for each space of the route,
/// and what discarding trains on a mountain route adds.
class ClaimRoutePreview : public BoundView {
public:
    static constexpr int kCarriageImages = 8, kDiscardImages = 4;

    void Construct(DataProvider& dataProvider, GameState& gameState, GameManager& gameManager);

    /// What the points must not cover, in screen pixels: the board's names, say. Each time the points show
    /// anew, or for another length, they take the nearest place beside their own that covers none of it.
    void KeepClearOf(std::function<std::vector<Rect>()> things) { m_ThingsToKeepClearOf = std::move(things); }
    /// While the claim's box shows, the points stand beside it, in screen pixels, rather than by the hand:
    /// clear of the box, of its track's cars and of what they always keep clear of. They take their place
    /// again when the box moves, or when any of that comes over them where they stand. With no box they go
    /// back. Where they are drawn larger, their place is fixed and stays.
    void StandBeside(std::optional<Rect> box, std::vector<Rect> track = {});

    void ShowPreview(PlayerIdType seat, int carriagesAmount);
    void ShowDiscardTrains(PlayerIdType seat, int discardCount, int discardPoints);
    /// Hides the mountain route's part too.
    void HidePreview();
    bool IsShown() { return m_PointsPanel.IsActive(); }
    bool IsDiscardShown() { return m_MountainRoutePointsPanel.IsActive(); }
    /// Where the points show, in screen pixels. Right after they are shown, their column has yet to be laid
    /// out, so it is laid out here.
    /// The claim's points with the discards' under them, as far as they are shown.
    Rect PointsRect() const {
        m_PointsColumn.Parent().LayOutNow();
        return m_PointsColumn.ScreenRect();
    }

    /// For the first carriage.
    void SetLocomotiveImage(const Sprite& sprite);
    /// For all the others.
    void SetCarriageImage(const Sprite& sprite);

protected:
    void OnCreated() override { TakeBindings(); }

private:
    void TakeBindings();
    static std::string CarriageId(int i) { return "Carriage" + std::to_string(i); }
    static std::string DiscardId(int i) { return "DiscardTrain" + std::to_string(i); }
    /// The train's place, which rises it as it is shown. Named apart: its tween's name is the next train's.
    static std::string DiscardSlotId(int i) { return "DiscardSlot" + std::to_string(i); }
    Colour TintOf(PlayerIdType seat) const;
    void MoveClear();
    /// Whether the points, where they stand, leave the screen or cover what they keep clear of.
    bool IsCovering() const;
    /// Offsets of the column from its place by the hand, nearest first, that bring it beside the box.
    std::vector<Vector2> PlacesBeside(const Rect& box, const Rect& atHome) const;

    BindingManager* m_BindingManager = nullptr;
    SceneObject m_PointsPanel, m_MountainRoutePointsPanel, m_PointsColumn;
    std::function<std::vector<Rect>()> m_ThingsToKeepClearOf;
    Vector2 m_PointsOffset{}; ///< How far the points stand from where the template puts them.
    int m_PlacedFor = -1;     ///< The length for which the points last took their place.
    std::optional<Rect> m_Box;
    std::vector<Rect> m_Track;
    bool m_IsPlaceFixed = false;
    DataProvider* m_DataProvider = nullptr;
    GameState* m_GameState = nullptr;
    GameManager* m_GameManager = nullptr;
};

} // namespace Corvanta
