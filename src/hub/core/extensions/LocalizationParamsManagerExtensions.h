#pragma once

#include "engine/widgets/LocalisedText.h"

#include <string_view>

namespace Corvanta::VLW::Hub::Extensions::LocalizationParamsManagerExtensions {

/// Sets one parameter of a localised label and shows the new text at once, rather than at the label's
/// next change of term or language.
inline void SetParamValueSafe(LocalisedText& paramsManager, std::string_view name, std::string_view value) {
    paramsManager.SetParameter(name, value); // Which localises the label again straight away.
}

} // namespace Corvanta::VLW::Hub::Extensions::LocalizationParamsManagerExtensions
