#pragma once

#include "core/data/OrderedMap.h"
#include "multiplayer/records/PlayerIdType.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

class GameState;

/// The label beside a city where trails end or networks begin: a line for each player, the newest on top.
class LongestRouteLabel : public Component {
public:
    struct BonusScoreLabelInfo {
        PlayerIdType PlayerId = PlayerIdType::Uninitialised;
        int Count = 0;
        bool IsWinner = false;
    };

    // Both add the player's line or update it. A winner's gets the ticket.
    void AddLongestRouteInfo(const BonusScoreLabelInfo& info, const GameState& state, const Sprite& ticket);
    void AddLargestNetworkInfo(const BonusScoreLabelInfo& info, const GameState& state, const Sprite& ticket);

    /// Puts it at a point of the UI's world space. It extends to the right if there is room.
    void UpdateLayout(Vector2 position);
    void MoveTicketsToHud(const std::function<Vector2(PlayerIdType)>& panelOf, float duration);

protected:
    void ReadFields(const Fields& fields) override;

private:
    BindingManager& ShowLine(const BonusScoreLabelInfo& info, const GameState& state, const Sprite& ticket);

    Template m_LabelTemplate;
    SceneObject m_Grid;
    OrderedMap<PlayerIdType, BindingManager*> m_Labels;
    OrderedMap<PlayerIdType, SceneObject> m_Tickets;
};

} // namespace Corvanta
