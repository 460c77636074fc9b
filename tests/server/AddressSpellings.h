#pragma once

namespace Corvanta::AddressSpellings {

/// What a spelling of an address is to its plain form: the address itself (one canonical form), a look-alike
/// of it (one skeleton), or no address at all.
enum class Is { Same, LookAlike, Refused };

struct Spelling {
    const char* spelling;
    const char* plain;
    Is is;
};

/// Spellings of addresses that the address rules and the service that holds accounts by them must both tell
/// apart. No plain address is a look-alike of another, so that the service can hold an account for each.
inline constexpr Spelling kSpellings[] = {
    {"  Ada@Example.ORG ", "ada@example.org", Is::Same},
    {"e\u0301va@example.org", "\u00e9va@example.org", Is::Same},                 // NFD against NFC
    {"\u00c9va@example.org", "\u00e9va@example.org", Is::Same},                  // non-ASCII case
    {"\u212Aate@example.org", "kate@example.org", Is::Same},                     // the Kelvin sign
    {"\uFB01nn@example.org", "finn@example.org", Is::Same},                      // the fi ligature
    {"\uFF41\uFF44\uFF41@example.org", "ada@example.org", Is::Same},             // fullwidth
    {"\U0001D41A\U0001D41D\U0001D41A@example.org", "ada@example.org", Is::Same}, // mathematical bold
    {"ada@b\u00fccher.example", "ada@xn--bcher-kva.example", Is::Same},          // IDN and its punycode
    {"ada@example\u3002org", "ada@example.org", Is::Same},                       // an ideographic full stop
    {"\u0430da@example.org", "ada@example.org", Is::LookAlike},                  // Cyrillic a
    {"ad\u0430@example.org", "ada@example.org", Is::LookAlike},
    {"p\u0435ter@example.org", "peter@example.org", Is::LookAlike}, // Cyrillic e
    {"b\u03bfb@example.org", "bob@example.org", Is::LookAlike},     // Greek omicron
    {"a\u0332da@example.org", "ada@example.org", Is::LookAlike},    // combining low line
    {"ad\u20DDa@example.org", "ada@example.org", Is::LookAlike},    // combining enclosing circle
    {"\u00e9ve@example.org", "eve@example.org", Is::LookAlike},     // an accent
    {"ada@ex\u0430mple.org", "ada@example.org", Is::LookAlike},     // a Cyrillic a in the domain
    {"\u0600ada@example.org", "ada@example.org", Is::Refused},      // Arabic number sign
    {"ada\u070F@example.org", "ada@example.org", Is::Refused},      // Syriac abbreviation mark
    {"a\u200Bda@example.org", "ada@example.org", Is::Refused},      // zero-width space
    {"ada\u202E@example.org", "ada@example.org", Is::Refused},      // right-to-left override
    {"a\u00ADda@example.org", "ada@example.org", Is::Refused},      // soft hyphen
    {"a\u00A0da@example.org", "ada@example.org", Is::Refused},      // no-break space
    {"ada@example..org", "ada@example.org", Is::Refused},           // a double dot
    {"ada@example.org.", "ada@example.org", Is::Refused},
    {"ada@-example.org", "ada@example.org", Is::Refused},
    {"ada@localhost", "ada@localhost", Is::Refused},
    {"ada\uFF20example.org", "ada@example.org", Is::Same}, // a fullwidth at sign
    {"a@da@example.org", "ada@example.org", Is::Refused},
    {"a<da@example.org", "ada@example.org", Is::Refused},
    {"a da@example.org", "ada@example.org", Is::Refused},
    {"@example.org", "ada@example.org", Is::Refused},
};

} // namespace Corvanta::AddressSpellings
