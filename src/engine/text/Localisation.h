#pragma once

#include "core/Event.h"
#include "core/data/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvanta {

using TermParameters = OrderedMap<std::string, std::string>;

/// The game's texts by term. Each language is a folder of assets/text that holds JSON objects from term
/// to text. A text may have `{[Name]}` parameters, `<b>`, `<i>`, `<link=address>…</link>` and
/// `<sprite name=address>`; what goes into a parameter is never markup.
namespace Localisation {

std::vector<std::string> Languages();
const std::string& CurrentLanguage();
void SetLanguage(std::string_view language);
Event<>& OnLanguageChanged();

bool HasTerm(std::string_view term);

/// The text without its markup. A missing term is recorded as a mistake and gives the empty text.
std::string Translate(std::string_view term, const TermParameters& parameters = {});

/// The same as styled text for a label, with every parameter escaped. An icon becomes
/// `<img src="address">`, which the label resolves.
std::string TranslateStyled(std::string_view term, const TermParameters& parameters = {});

enum class TextForm { Plain, Styled };

/// Fills in a text that is already at hand. A parameter that is not given is left empty.
std::string Render(std::string_view text, const TermParameters& parameters, TextForm form);

} // namespace Localisation
} // namespace Corvanta
