#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Corvanta::Server {

/// Players' mail addresses, as the hub stores, compares and counts them. Each has one canonical form, in
/// which it is stored and mailed: the local part in Unicode's NFKC with case folding, the domain by IDNA
/// (UTS #46, nontransitional) in ASCII. Spellings that differ only by normalisation, case, compatibility
/// characters or IDNA's mapping are then one address. Look-alikes that are not (a Cyrillic letter among
/// Latin ones, an accent) share a skeleton (UTS #39), by which an address is told from those already held,
/// and by which its counts are kept.
namespace Addresses {

struct Address {
    std::string Canonical, Skeleton;
};

/// None for what is not an address the hub takes: no `@` or more than one, any of `<>()[],;:"\` or a
/// space, a character that shows nothing or changes how others show, a domain that IDNA refuses.
std::optional<Address> Parse(std::string_view typed);
/// `Parse`'s canonical form; empty when refused.
std::string Canonical(std::string_view typed);
/// The skeleton of an address as stored. One stored before addresses had a canonical form, and left as it
/// was, is taken as it is.
std::string SkeletonOf(std::string_view stored);

/// Whether the text holds a character that shows nothing or changes how others show: a format character
/// (Unicode's Cf: zero-width spaces and joiners, direction marks and overrides, tags), a control, a space
/// other than the plain one, a filler or a variation selector. None of them belongs in what a person
/// chooses for others to read. Also true for text that is not UTF-8.
bool HasHiddenCharacters(std::string_view text);

/// Whether a name that a person chooses (a display name, a group's) may hold the text's characters: none of
/// the format characters (direction marks and overrides, zero-width spaces, tags) but the joiner that joins
/// emoji, no control and no line or paragraph separator. Also false for text that is not UTF-8.
bool IsFitForAName(std::string_view text);

} // namespace Addresses
} // namespace Corvanta::Server
