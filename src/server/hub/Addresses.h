#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta::Server {

/// Players' mail addresses, as the hub stores, compares and counts them. Each has one canonical form, in
/// which it is stored, mailed and counted: the local part in Unicode's NFKC, its letters in lower case by the
/// root locale (which keeps `ß` and `ς` as they are), the domain as typed through IDNA (UTS #46,
/// nontransitional) to ASCII. Spellings that differ only by normalisation, case, compatibility characters or
/// IDNA's mapping are then one address. Any two whose canonical forms differ are two mailboxes, however
/// alike they look, and nothing about one depends on the other.
namespace Addresses {

struct Address {
    std::string Canonical;
    /// Why no new account, held password or code is given for it, though an account that holds it already
    /// signs in with it as before; empty for an address that is fit. It is judged by the address's own
    /// spelling alone: a local part over 64 bytes, or scripts mixed within the local part or within one
    /// label of the domain (Latin with Cyrillic, say), which no honest person types. The local part's parts
    /// between `.`, `+` and `-` are judged each by itself.
    std::string_view Unfit;
};

/// None for what is not an address the hub takes: no `@` or more than one, any of `<>()[],;:"\` or a
/// space, a character that shows nothing or changes how others show (`NameCharacters::HasHiddenCharacters`:
/// a joiner or non-joiner that the writing needs is taken), a domain that IDNA refuses or of one
/// label, over 254 bytes in all.
std::optional<Address> Parse(std::string_view typed);
/// `Parse`'s canonical form; empty when refused.
std::string Canonical(std::string_view typed);

} // namespace Addresses
} // namespace Corvanta::Server
