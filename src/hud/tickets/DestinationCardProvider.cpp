#include "hud/tickets/DestinationCardProvider.h"

#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(DestinationCardProvider)

void DestinationCardProvider::TypedProvider::ReadFields(const Fields& fields) {
    fields.Require("type", Type);
    fields.Require("provider", Provider);
}

void DestinationCardProvider::ReadFields(const Fields& fields) {
    ThemedTemplateProvider::ReadFields(fields);
    fields.Read("typedProviders", m_TypedDestinationCardProviders);
}

const ThemedTemplateProvider& DestinationCardProvider::ProviderFor(DestinationCardType type) const {
    const auto* typed =
        FindIf(m_TypedDestinationCardProviders, [&](const auto& each) { return each.Type == type; });
    if (typed && typed->Provider)
        return *typed->Provider;
    return *this;
}

DestinationCardView&
DestinationCardProvider::InstantiateDestinationCard(std::string_view themeId,
                                                    DestinationCardInstantiationData data) const {
    if (data.PlaceholderCard)
        data.Parent = data.PlaceholderCard->Object().Parent();
    const Template& cardTemplate = ProviderFor(data.CardData->CardType).GetTemplateForTheme(themeId);
    auto& card = *cardTemplate.Instantiate(data.Parent).GetComponent<DestinationCardView>();
    card.SetCardVisual(data);
    return card;
}

} // namespace Corvanta
