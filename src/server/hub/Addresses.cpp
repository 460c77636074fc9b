#include "server/hub/Addresses.h"

#include "core/data/Strings.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uidna.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace Corvanta::Server::Addresses {
namespace {

constexpr size_t kMaxAddressLength = 254;
/// What a mail's header or the SMTP envelope would read as the end of the address, or as another one.
constexpr std::string_view kSeparators = "<>()[],;:\"\\ ";
/// Shows nothing, yet is a symbol rather than a space.
constexpr char32_t kBrailleBlank = 0x2800;

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode's tables could not be opened: ") + what + ": " +
                                 u_errorName(status));
}

const icu::Normalizer2& Normaliser(bool isCaseFolded) {
    static const icu::Normalizer2* const folded = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* normaliser = icu::Normalizer2::getNFKCCasefoldInstance(status);
        Check(status, "NFKC_Casefold");
        return normaliser;
    }();
    static const icu::Normalizer2* const decomposed = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* normaliser = icu::Normalizer2::getNFDInstance(status);
        Check(status, "NFD");
        return normaliser;
    }();
    return isCaseFolded ? *folded : *decomposed;
}

/// Immutable once opened, and so shared by every thread.
const UIDNA* Idna() {
    static const std::unique_ptr<UIDNA, decltype(&uidna_close)> idna(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            UIDNA* opened =
                uidna_openUTS46(UIDNA_USE_STD3_RULES | UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ |
                                    UIDNA_NONTRANSITIONAL_TO_ASCII | UIDNA_NONTRANSITIONAL_TO_UNICODE,
                                &status);
            Check(status, "IDNA");
            return opened;
        }(),
        &uidna_close);
    return idna.get();
}

std::optional<std::string> Normalised(const icu::Normalizer2& normaliser, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString normal = normaliser.normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size()))), status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string out;
    return normal.toUTF8String(out);
}

/// IDNA's ASCII or Unicode form of a domain; none if IDNA finds any fault in it.
std::optional<std::string> Domain(std::string_view domain, bool isAscii) {
    std::string out(256, '\0');
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        UIDNAInfo info = UIDNA_INFO_INITIALIZER;
        const auto convert = isAscii ? uidna_nameToASCII_UTF8 : uidna_nameToUnicodeUTF8;
        const int32_t length = convert(Idna(), domain.data(), int32_t(domain.size()), out.data(),
                                       int32_t(out.size()), &info, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(size_t(length));
            continue;
        }
        if (U_FAILURE(status) || info.errors != 0)
            return std::nullopt;
        out.resize(size_t(length));
        return out;
    }
}

/// The accents and other marks of Unicode's Inherited script are dropped first, so that `éva`, `eva` and
/// `e̲va` read alike; the confusables' skeleton then maps what remains to its prototypes.
std::string Skeleton(std::string_view address) {
    const std::string decomposed = Normalised(Normaliser(false), address).value_or(std::string(address));
    const std::u32string points = Strings::CodePointsOf(decomposed).value();
    std::string bare;
    for (const char32_t point : points) {
        UErrorCode status = U_ZERO_ERROR;
        if (uscript_getScript(UChar32(point), &status) != USCRIPT_INHERITED)
            icu::UnicodeString(UChar32(point)).toUTF8String(bare);
    }
    // A checker's lookups are not documented as safe for several threads at once: each has its own.
    thread_local const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            USpoofChecker* opened = uspoof_open(&status);
            Check(status, "confusables");
            return opened;
        }(),
        &uspoof_close);
    std::string out(bare.size() * 2 + 16, '\0');
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uspoof_getSkeletonUTF8(checker.get(), 0, bare.data(), int32_t(bare.size()),
                                                      out.data(), int32_t(out.size()), &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(size_t(length));
            continue;
        }
        Check(status, "skeleton");
        out.resize(size_t(length));
        return out;
    }
}

bool IsHidden(char32_t point) {
    const auto c = UChar32(point);
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    case U_SPACE_SEPARATOR: return point != ' ';
    default: return point == kBrailleBlank || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
    }
}

} // namespace

bool HasHiddenCharacters(std::string_view text) {
    const auto points = Strings::CodePointsOf(text);
    return !points || std::ranges::any_of(*points, IsHidden);
}

bool IsFitForAName(std::string_view text) {
    constexpr char32_t kJoiner = 0x200D;
    const auto points = Strings::CodePointsOf(text);
    return points && std::ranges::none_of(*points, [](char32_t point) {
               const auto type = u_charType(UChar32(point));
               return (type == U_FORMAT_CHAR && point != kJoiner) || type == U_CONTROL_CHAR ||
                      type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
           });
}

std::optional<Address> Parse(std::string_view typed) {
    const std::string trimmed = Strings::Trim(typed);
    // Checked before normalising, which would drop some of them without a trace.
    if (HasHiddenCharacters(trimmed))
        return std::nullopt;
    const auto folded = Normalised(Normaliser(true), trimmed);
    if (!folded || HasHiddenCharacters(*folded))
        return std::nullopt;
    const size_t at = folded->find('@');
    if (at == 0 || at == folded->npos || folded->find('@', at + 1) != folded->npos ||
        folded->find_first_of(kSeparators) != folded->npos)
        return std::nullopt;
    const std::string local = folded->substr(0, at);
    const auto ascii = Domain(std::string_view(*folded).substr(at + 1), true);
    // A domain of one label, or with the root's empty label after its last dot, takes no player's mail.
    if (!ascii || ascii->find('.') == ascii->npos || ascii->ends_with('.') || ascii->starts_with('.'))
        return std::nullopt;
    std::string canonical = local + "@" + *ascii;
    if (canonical.size() > kMaxAddressLength)
        return std::nullopt;
    const auto unicode = Domain(*ascii, false);
    return Address{.Canonical = std::move(canonical), .Skeleton = Skeleton(local + "@" + unicode.value())};
}

std::string Canonical(std::string_view typed) {
    auto parsed = Parse(typed);
    return parsed ? std::move(parsed->Canonical) : "";
}

std::string SkeletonOf(std::string_view stored) {
    if (auto parsed = Parse(stored))
        return std::move(parsed->Skeleton);
    return Strings::CodePointsOf(stored) ? Skeleton(stored) : std::string(stored);
}

} // namespace Corvanta::Server::Addresses
