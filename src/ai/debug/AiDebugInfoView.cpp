#include "ai/debug/AiDebugInfoView.h"

#include "rules/state/GameState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

CORVANTA_COMPONENT(AiDebugInfoView)

void AiDebugInfoView::ReadFields(const Fields&) {
    m_BindingManager = Object().GetComponent<UITools::BindingManager>();
}

void AiDebugInfoView::UpdatePlayerDebugInfo(const GameState& state, PlayerIdType seat) {
    const PlayerGameState& player = state.Player(seat);
    std::string tickets;
    for (const auto& id : player.DestinationCardIds)
        tickets += fmt::format("{0} - {1} \n", state.TicketRow(id).CityId1, state.TicketRow(id).CityId2);
    m_BindingManager->SetTextField("destinationTickets", tickets);

    // Colours that the seat lacks are written too, or they would keep the count of the seat shown before.
    for (const TrainColourType colour : EnumValues<TrainColourType>())
        if (m_BindingManager->HasBinding(ToString(colour)))
            m_BindingManager->SetTextField(ToString(colour),
                                           std::to_string(std::ranges::count(player.TrainCards, colour)));
}

} // namespace Corvanta
