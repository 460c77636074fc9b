#pragma once

#include "core/data/OrderedMap.h"

#include <string>
#include <string_view>

namespace Corvanta {

class ITextSource {
public:
    using Parameters = OrderedMap<std::string, std::string>;

    virtual ~ITextSource() = default;
    virtual std::string Translate(std::string_view term, const Parameters& parameters) const = 0;
};

/// Translations for code that links without the engine. The application installs a source at start-up.
namespace Texts {

/// The source is borrowed until it is replaced. With none, a term translates to itself.
void SetSource(const ITextSource* source);

std::string Translate(std::string_view term, const ITextSource::Parameters& parameters = {});

} // namespace Texts

} // namespace Corvanta
