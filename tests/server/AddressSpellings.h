#pragma once

namespace Corvanta::AddressSpellings {

/// What a spelling of an address is to its plain form: the address itself (one canonical form), another
/// address however alike they look (another mailbox, and another account), one that makes no new account
/// (a local part too long, scripts mixed within one part), or no address at all.
enum class Is { Same, Other, Unfit, Refused };

struct Spelling {
    const char* spelling;
    const char* plain;
    Is is;
};

/// Spellings of addresses that the address rules and the service that holds accounts by them must both tell
/// apart.
inline constexpr Spelling kSpellings[] = {
    {"  Ada@Example.ORG ", "ada@example.org", Is::Same},
    {"e\u0301va@example.org", "\u00e9va@example.org", Is::Same},                 // NFD against NFC
    {"\u00c9va@example.org", "\u00e9va@example.org", Is::Same},                  // non-ASCII case
    {"\u212Aate@example.org", "kate@example.org", Is::Same},                     // the Kelvin sign
    {"\uFB01nn@example.org", "finn@example.org", Is::Same},                      // the fi ligature
    {"\uFF41\uFF44\uFF41@example.org", "ada@example.org", Is::Same},             // fullwidth
    {"\U0001D41A\U0001D41D\U0001D41A@example.org", "ada@example.org", Is::Same}, // mathematical bold
    {"ada@b\u00fccher.example", "ada@xn--bcher-kva.example", Is::Same},          // IDN and its punycode
    {"ada@B\u00dcCHER.example", "ada@xn--bcher-kva.example", Is::Same},
    {"ada@example\u3002org", "ada@example.org", Is::Same}, // an ideographic full stop
    {"ada\uFF20example.org", "ada@example.org", Is::Same}, // a fullwidth at sign
    // The letters that case folding would change into others are kept, in the domain by IDNA as typed.
    {"anna@stra\u00dfe.de", "anna@xn--strae-oqa.de", Is::Same},
    {"anna@stra\u00dfe.de", "anna@strasse.de", Is::Other},
    {"anna@\u03b1\u03c2.gr", "anna@xn--mxa8a.gr", Is::Same},
    {"anna@\u03b1\u03c2.gr", "anna@xn--mxa0b.gr", Is::Other},
    {"gro\u00df@example.org", "gross@example.org", Is::Other},
    {"GRO\u00df@example.org", "gro\u00df@example.org", Is::Same},
    {"GROSS@example.org", "gross@example.org", Is::Same},
    // Look-alikes are each their own address, whoever holds the other.
    {"bob@rnailbox.example", "bob@mailbox.example", Is::Other},
    {"dave@exarnple.org", "dave@example.org", Is::Other},
    {"kirn@example.org", "kim@example.org", Is::Other},
    {"saml@example.org", "sam1@example.org", Is::Other},
    {"vemon@example.org", "vernon@example.org", Is::Other},
    {"tumer@example.org", "turner@example.org", Is::Other},
    {"eva@example.org", "\u00e9va@example.org", Is::Other},                  // an accent
    {"a\u0332da@example.org", "ada@example.org", Is::Other},                 // combining low line
    {"ad\u20DDa@example.org", "ada@example.org", Is::Other},                 // combining enclosing circle
    {"\u043f\u0451\u0442\u0440@example.org", "petr@example.org", Is::Other}, // Cyrillic alone
    {"\u5c71\u7530\u305f\u308d\u3046@example.org", "yamada@example.org", Is::Other},    // Han with kana
    {"taro\u5c71\u7530@example.org", "taro@example.org", Is::Other},                    // and with Latin
    {"ada@\u043f\u0440\u0438\u043c\u0435\u0440.example", "ada@example.org", Is::Other}, // one script a label
    // Each part of a local part between `.`, `+` and `-` is judged by itself, as a domain's labels are.
    {"\u0438\u0432\u0430\u043d+game@example.org", "ivan+game@example.org", Is::Other},
    {"ivan.\u0438\u0432\u0430\u043d\u043e\u0432@example.org", "ivan.ivanov@example.org", Is::Other},
    {"ivan-\u043f\u0435\u0442\u0440@example.org", "ivan-petr@example.org", Is::Other},
    {"iv\u0430n.petrov@example.org", "ivan.petrov@example.org", Is::Unfit}, // mixed within its first part
    // A joiner that the writing needs is part of the address; anywhere else it hides a character.
    {"\u0dc1\u0dca\u200d\u0dbb\u0dd3@example.lk", "\u0dc1\u0dca\u0dbb\u0dd3@example.lk", Is::Other},
    {"\u0639\u0644\u06cc\u200c\u0631\u0636\u0627@example.ir",
     "\u0639\u0644\u06cc\u0631\u0636\u0627@example.ir", Is::Other},
    {"a\u200dda@example.org", "ada@example.org", Is::Refused},
    {"a\u200cda@example.org", "ada@example.org", Is::Refused},
    // Scripts mixed within one part, which no honest person types, whether or not the twin has an account.
    {"carol@m\u0430ilbox.example", "carol@mailbox.example", Is::Unfit}, // a Cyrillic a in the domain
    {"\u0430da@example.org", "ada@example.org", Is::Unfit},             // and before the @
    {"p\u0435ter@example.org", "peter@example.org", Is::Unfit},         // Cyrillic e
    {"b\u03bfb@example.org", "bob@example.org", Is::Unfit},             // Greek omicron
    {"ada@ex\u0430mple.org", "ada@example.org", Is::Unfit},
    // 64 bytes before the @ are the most that the SMTP envelope holds.
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@example.org",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@example.org", Is::Same},
    {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@example.org",
     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa@example.org", Is::Unfit},
    {"\u0600ada@example.org", "ada@example.org", Is::Refused}, // Arabic number sign
    {"ada\u070F@example.org", "ada@example.org", Is::Refused}, // Syriac abbreviation mark
    {"a\u200Bda@example.org", "ada@example.org", Is::Refused}, // zero-width space
    {"ada\u202E@example.org", "ada@example.org", Is::Refused}, // right-to-left override
    {"a\u00ADda@example.org", "ada@example.org", Is::Refused}, // soft hyphen
    {"a\u00A0da@example.org", "ada@example.org", Is::Refused}, // no-break space
    {"ada@example..org", "ada@example.org", Is::Refused},      // a double dot
    {"ada@example.org.", "ada@example.org", Is::Refused},
    {"ada@-example.org", "ada@example.org", Is::Refused},
    {"ada@localhost", "ada@localhost", Is::Refused},
    {"ada@exa\u2024mple.org", "ada@exa.mple.org", Is::Refused}, // a one dot leader, which IDNA refuses
    {"a@da@example.org", "ada@example.org", Is::Refused},
    {"a\uFF20da@example.org", "ada@example.org", Is::Refused}, // two at signs, one of them fullwidth
    {"a<da@example.org", "ada@example.org", Is::Refused},
    {"a\uFF1Cda@example.org", "ada@example.org", Is::Refused}, // a fullwidth less-than sign
    {"a da@example.org", "ada@example.org", Is::Refused},
    {"@example.org", "ada@example.org", Is::Refused},
};

} // namespace Corvanta::AddressSpellings
