/*
 * Passes terms to the installed source through one atomic pointer.
 */
#include "core/Texts.h"

#include <atomic>

namespace Corvanta::Texts {
namespace {

std::atomic<const ITextSource*> s_Source = nullptr;

} // namespace

void SetSource(const ITextSource* source) {
    s_Source = source;
}

std::string Translate(std::string_view term, const ITextSource::Parameters& parameters) {
    // Read once, so that the null check and the call use the same source.
    const ITextSource* source = s_Source;
    return source ? source->Translate(term, parameters) : std::string(term);
}

} // namespace Corvanta::Texts
