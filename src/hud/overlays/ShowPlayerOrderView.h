#pragma once

#include "endgame/leaderboards/LeaderboardUtils.h"
#include "hub/core/HubManager.h"
#include "hud/BoundView.h"

namespace Corvanta {

class HudView;
struct HudServices;
struct InputContext;

/// Reveals the turn order on a departure board, row by row.
class ShowPlayerOrderView : public BoundView {
public:
    void Construct(HudView& hud, HudServices& services, HubManager& hub);

    /// Of the HUD's buttons it gives only the menu's back.
    Task<> ShowPlayerOrder(LeaderboardUtils::Rankings rankings = {});
    void OnSkipButton();

private:
    void ShowSkipButton(bool isShown);
    void FillBoard(const LeaderboardUtils::Rankings& rankings);
    BindingManager& AddDeparturePanel(PlayerIdType seat, const std::string& childId);
    void HandleControllerSkip(const InputContext&) { OnSkipButton(); }
    BindCollection& Departures() const { return UI().GetCollectionBinding("DeparturesCollection"); }

    HudView* m_HudView = nullptr;
    HudServices* m_Services = nullptr;
    HubManager* m_HubManager = nullptr;
    bool m_SkipAll = false;
};

} // namespace Corvanta
