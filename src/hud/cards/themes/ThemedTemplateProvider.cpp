/*
 * Looks up the template for a theme and an optional variant, falling back step by step when there
 * is no match.
 */
#include "hud/cards/themes/ThemedTemplateProvider.h"

#include "core/data/Lists.h"
#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(ThemedTemplateProvider)

void ThemedTemplateVariant::ReadFields(const Fields& fields) {
    fields.Require("variantId", VariantID);
    fields.Require("template", Template);
}

void ThemedTemplate::ReadFields(const Fields& fields) {
    fields.Require("themeId", ThemeId);
    fields.Require("template", Template);
    fields.Read("variants", Variants);
}

void ThemedTemplateProvider::ReadFields(const Fields& fields) {
    fields.Require("themedTemplates", ThemedTemplates);
}

// The result refers into ThemedTemplates, so it holds only while that list is unchanged.
const Template& ThemedTemplateProvider::GetTemplateForTheme(std::string_view themeId,
                                                            std::optional<std::string_view> variantId) const {
    if (ThemedTemplates.empty())
        throw std::logic_error(Object().Name() + " has no template to fall back on");
    const auto* entry = FindIf(ThemedTemplates, [&](const auto& each) { return each.ThemeId == themeId; });
    // An unknown theme gets the first entry's own template, whatever variant was asked for.
    if (!entry)
        return ThemedTemplates.front().Template;
    // An absent variantId equals no string, so it leads to the theme's own template, as an unknown
    // one does.
    const auto* variant =
        FindIf(entry->Variants, [&](const auto& each) { return each.VariantID == variantId; });
    return variant ? variant->Template : entry->Template;
}

} // namespace Corvanta
