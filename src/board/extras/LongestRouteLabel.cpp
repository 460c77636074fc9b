#include "board/extras/LongestRouteLabel.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "rules/state/GameState.h"

namespace Corvanta {

CORVANTA_COMPONENT(LongestRouteLabel)

void LongestRouteLabel::ReadFields(const Fields& fields) {
    fields.Require("labelTemplate", m_LabelTemplate);
    fields.Require("grid", m_Grid);
}

void LongestRouteLabel::AddLongestRouteInfo(const BonusScoreLabelInfo& info, const GameState& state,
                                            const Sprite& ticket) {
    const std::string& carriageId = state.LobbyData->GetPlayerData(info.PlayerId)->CarriageId;
    const CosmeticRawData& carriage =
        state.DataProvider->m_CosmeticData.GetCosmeticOrDefault(carriageId, CosmeticType::Carriage);
    BindingManager& line = ShowLine(info, state, ticket);
    line.SetSceneObjectChooserChoice("ImageChooser", "Train");
    line.SetSprite("TrainImage", Assets::LoadSprite(carriage.GetCosmeticSpriteName()));
}

void LongestRouteLabel::AddLargestNetworkInfo(const BonusScoreLabelInfo& info, const GameState& state,
                                              const Sprite& ticket) {
    BindingManager& line = ShowLine(info, state, ticket);
    line.SetSceneObjectChooserChoice("ImageChooser", "CityNode");
    line.RestartTween("ChangeAmountPulseAnimation");
}

BindingManager& LongestRouteLabel::ShowLine(const BonusScoreLabelInfo& info, const GameState& state,
                                            const Sprite& ticket) {
    if (!m_Labels.contains(info.PlayerId)) {
        const SceneObject added = m_LabelTemplate.Instantiate(m_Grid);
        added.SetSiblingIndex(0);
        const std::string& colourId = state.LobbyData->GetPlayerData(info.PlayerId)->ColourId;
        if (const auto* colour =
                state.DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(colourId))
            added.SetProperty("tint", colour->UITintColour);
        m_Labels.Add(info.PlayerId, added.GetComponent<BindingManager>());
        for (const auto& [seat, line] : m_Labels)
            line->SetSceneObjectChooserChoice("BackgroundChooser",
                                              seat == info.PlayerId ? "Arrow" : "NoArrow");
    }

    BindingManager& line = *m_Labels.at(info.PlayerId);
    line.SetTextField("LongestRouteLengthText", std::to_string(info.Count));
    if (info.IsWinner) {
        line.Object().SetProperty("wins", true);
        line.SetSprite("Ticket", ticket);
        m_Tickets[info.PlayerId] = line.GetObject("Ticket");
    }
    m_Grid.LayOutNow();
    return line;
}

void LongestRouteLabel::UpdateLayout(Vector2 position) {
    Object().SetWorldPosition(position);
    const float right = position.x + Object().PropertyAs<float>("reach");
    Object().SetProperty("leftwards", right * Screen::CanvasScale() >= float(Screen::Width()));
}

void LongestRouteLabel::MoveTicketsToHud(const std::function<Vector2(PlayerIdType)>& panelOf,
                                         float duration) {
    for (const auto& [seat, ticket] : m_Tickets) {
        ticket.SetParent(Object());
        Tweens::Move(ticket, panelOf(seat), duration);
        Tweens::Rotate(ticket, 0, duration);
    }
}

} // namespace Corvanta
