#include "server/hub/Addresses.h"

#include "core/data/Strings.h"
#include "core/text/NameCharacters.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uidna.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <memory>
#include <stdexcept>

namespace Corvanta::Server::Addresses {
namespace {

constexpr size_t kMaxAddressLength = 254;
/// What the SMTP envelope holds at most before the `@`, in bytes.
constexpr size_t kMaxLocalPartLength = 64;
/// What a mail's header or the SMTP envelope would read as the end of the address, or as another one.
constexpr std::string_view kSeparators = "<>()[],;:\"\\ ";
/// Where a local part's parts meet: each is judged by itself, as a domain's labels are, since people join
/// names of two scripts with them (`ivan.иванов@`, `иван+game@`).
constexpr std::string_view kLocalPartSeparators = ".+-";

constexpr std::string_view kTooLong = "The part of an address before the @ has at most 64 bytes";
constexpr std::string_view kMixedScripts =
    "This address mixes alphabets within a part of it (a Cyrillic letter among Latin ones, say): check how "
    "it is spelt";

void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("Unicode's tables could not be opened: ") + what + ": " +
                                 u_errorName(status));
}

const icu::Normalizer2& Nfkc() {
    static const icu::Normalizer2* const normaliser = [] {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* opened = icu::Normalizer2::getNFKCInstance(status);
        Check(status, "NFKC");
        return opened;
    }();
    return *normaliser;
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

icu::UnicodeString Unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
}

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

std::string Utf8(std::u32string_view points) {
    return Utf8(icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(points.data()),
                                              int32_t(points.size())));
}

/// The local part's canonical form: NFKC, so that fullwidth, mathematical and other compatibility letters
/// are their plain ones, then lower case by the root locale. Case folding is not used, since it turns `ß`
/// into `ss` and so would mail another mailbox. Normalised again, as lowering may leave a letter and its
/// mark apart.
std::optional<std::string> LocalPart(std::string_view typed) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString local = Nfkc().normalize(Unicode(typed), status);
    local.toLower(icu::Locale::getRoot());
    local = Nfkc().normalize(local, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Utf8(local);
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

/// Whether the text mixes scripts as no single writing system does, by UTS #39's restriction levels: one
/// script, or Latin with the Chinese, Japanese or Korean scripts that are written beside it, passes; Latin
/// with Cyrillic or Greek does not. Digits, punctuation and marks go with any script.
bool MixesScripts(std::string_view text) {
    // A checker's lookups are not documented as safe for several threads at once: each has its own.
    thread_local const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker(
        [] {
            UErrorCode status = U_ZERO_ERROR;
            USpoofChecker* opened = uspoof_open(&status);
            uspoof_setChecks(opened, USPOOF_RESTRICTION_LEVEL, &status);
            uspoof_setRestrictionLevel(opened, USPOOF_HIGHLY_RESTRICTIVE);
            Check(status, "script restrictions");
            return opened;
        }(),
        &uspoof_close);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t failed =
        uspoof_check2UTF8(checker.get(), text.data(), int32_t(text.size()), nullptr, &status);
    return U_FAILURE(status) || (failed & USPOOF_RESTRICTION_LEVEL) != 0;
}

/// Whether any one part of the text, between the separators, mixes scripts.
bool PartMixesScripts(std::string_view text, std::string_view separators) {
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (MixesScripts(text.substr(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

/// Whether the character is one that NFKC makes an `@` (the fullwidth and small ones), so that the local
/// part and the domain are told apart before either is changed.
bool IsAtSign(char32_t point) {
    if (point == '@')
        return true;
    if (point < 0x80)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    return Nfkc().normalize(icu::UnicodeString(UChar32(point)), status) == icu::UnicodeString(u"@");
}

} // namespace

std::optional<Address> Parse(std::string_view typed) {
    const std::string trimmed = Strings::Trim(typed);
    // Checked before normalising, which would drop some of them without a trace.
    if (NameCharacters::HasHiddenCharacters(trimmed))
        return std::nullopt;
    const std::u32string points = Strings::CodePointsOf(trimmed).value();
    const size_t at = size_t(std::ranges::find_if(points, IsAtSign) - points.begin());
    if (at == 0 || at == points.size() ||
        std::find_if(points.begin() + ptrdiff_t(at) + 1, points.end(), IsAtSign) != points.end())
        return std::nullopt;
    const auto local = LocalPart(Utf8(std::u32string_view(points).substr(0, at)));
    // The domain goes to IDNA as it was typed, which maps its case itself, and keeps `ß` and `ς`.
    const std::string typedDomain = Utf8(std::u32string_view(points).substr(at + 1));
    if (!local || NameCharacters::HasHiddenCharacters(*local) ||
        local->find_first_of(kSeparators) != local->npos || local->find('@') != local->npos ||
        typedDomain.find_first_of(kSeparators) != typedDomain.npos)
        return std::nullopt;
    const auto ascii = Domain(typedDomain, true);
    // A domain of one label, or with the root's empty label after its last dot, takes no player's mail.
    if (!ascii || ascii->find('.') == ascii->npos || ascii->ends_with('.') || ascii->starts_with('.'))
        return std::nullopt;
    Address address{.Canonical = *local + "@" + *ascii};
    if (address.Canonical.size() > kMaxAddressLength)
        return std::nullopt;
    if (local->size() > kMaxLocalPartLength)
        address.Unfit = kTooLong;
    else if (PartMixesScripts(*local, kLocalPartSeparators) ||
             PartMixesScripts(Domain(*ascii, false).value_or(*ascii), "."))
        address.Unfit = kMixedScripts;
    return address;
}

std::string Canonical(std::string_view typed) {
    auto parsed = Parse(typed);
    return parsed ? std::move(parsed->Canonical) : "";
}

} // namespace Corvanta::Server::Addresses
