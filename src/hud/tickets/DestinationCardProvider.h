#pragma once

#include "hud/cards/themes/ThemedTemplateProvider.h"
#include "hud/tickets/DestinationCardView.h"
#include "rules/content/map/DestinationCardData.h"

namespace Corvanta {

/// Makes ticket cards. Its own templates serve every kind of ticket that has no provider of its own.
class DestinationCardProvider : public ThemedTemplateProvider {
public:
    DestinationCardView& InstantiateDestinationCard(std::string_view themeId,
                                                    DestinationCardInstantiationData data) const;

protected:
    void ReadFields(const Fields& fields) override;

private:
    struct TypedProvider {
        DestinationCardType Type = DestinationCardType::Normal;
        Weak<ThemedTemplateProvider> Provider;

        void ReadFields(const Fields& fields);
    };

    const ThemedTemplateProvider& ProviderFor(DestinationCardType type) const;

    std::vector<TypedProvider> m_TypedDestinationCardProviders;
};

} // namespace Corvanta
