#include "app/switches/ScriptingDefineChecker.h"
#include "core/data/Lists.h"
#include "hud/tickets/DestinationCardsHandView.h"

namespace Corvanta {

// The list keeps the selected card in view by itself.

static void SetNavigation(Selectable* control, Selectable* up, Selectable* down) {
    if (control)
        control->Links = {.Mode = Navigation::ModeType::Explicit, .Up = up, .Down = down};
}

/// Links the controls from top to bottom, between the two given.
static void Chain(Selectable* above, const std::vector<Selectable*>& column, Selectable* below) {
    for (size_t i = 0; i < column.size(); ++i)
        SetNavigation(column[i], i > 0 ? column[i - 1] : above,
                      i + 1 < column.size() ? column[i + 1] : below);
}

Selectable* DestinationCardsHandView::GetButton(std::string_view id) const {
    return &m_BindingManager->GetBinding<BindButton>(id)->Widget();
}

void DestinationCardsHandView::RefreshInputNavigation() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;

    // One column from the top: the offered tickets, then in the read-only drawer the held ones, completed
    // tickets included, since without a pointer moving onto a ticket is the only way to bring it into view.
    // A lone ticket leads down to the confirm button like the last of many, as the button leads back to it.
    CardViews cards = m_SelectionCardViews;
    if (m_ViewMode == ViewModeType::ReadOnly)
        Append(cards, m_HeldCardViews);
    std::vector<Selectable*> toggles;
    for (const auto& card : cards)
        if (card)
            toggles.push_back(&card->GetCardToggle().Widget());

    Selectable* close = GetButton("CloseButton");
    Selectable* showTickets = m_Hud->GetDestinationCardsButton();
    Selectable* confirm = m_Hud->GetConfirmPanelButton();
    Selectable* last = toggles.empty() ? close : toggles.back();
    SetNavigation(close, nullptr, toggles.empty() ? showTickets : toggles.front());
    Chain(close, toggles, m_Hud->GetConfirmPanelShownState() ? confirm : showTickets);
    SetNavigation(showTickets, last, nullptr);
    SetNavigation(confirm, last, nullptr);
}

void DestinationCardsHandView::SetClosedSelectingTicketsNavigation() {
    if (!ScriptingDefineChecker::IsVlwUseController() || m_ViewMode == ViewModeType::ReadOnly)
        return;
    const auto panels = m_Hud->GetPlayerPanelButtonsInOrder();
    if (panels.empty())
        return;

    const bool canGoBack = m_MapBackButton && m_MapBackButton->Object().IsActiveInHierarchy();
    Chain(canGoBack ? m_MapBackButton.Get() : nullptr, panels, GetButton("OpenButton"));
    SetNavigation(GetButton("OpenButton"), panels.back(), nullptr);
    for (Selectable* panel : panels)
        panel->SetInteractable(true);
}

} // namespace Corvanta
