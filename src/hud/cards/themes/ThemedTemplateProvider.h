#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Corvanta {

struct ThemedTemplateVariant {
    std::string VariantID;
    Corvanta::Template Template;

    void ReadFields(const Fields& fields);
};

struct ThemedTemplate {
    std::string ThemeId;
    Corvanta::Template Template;
    std::vector<ThemedTemplateVariant> Variants;

    void ReadFields(const Fields& fields);
};

/// One thing's template in each theme. The first stands in for the themes that have none.
///
///     property var themedTemplates: [{ themeId: "Classic", template: "Ticket",
///                                      variants: [{ variantId: "Gilt", template: "GiltTicket" }] }]
class ThemedTemplateProvider : public Component {
public:
    std::vector<ThemedTemplate> ThemedTemplates;

    /// Throws if there are no templates at all.
    const Template& GetTemplateForTheme(std::string_view themeId,
                                        std::optional<std::string_view> variantId = {}) const;

protected:
    void ReadFields(const Fields& fields) override;
};

} // namespace Corvanta
