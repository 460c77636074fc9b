/*
 * Finds a term's text in the current language, or else in English, and renders it as plain or
 * styled text. Both translate functions hand the text to `Render`, which walks it once from the
 * front while the `Take` helpers cut off parameters and tags. A language's terms are read from
 * disk at the first lookup that needs them and are then kept, so later changes to the files go
 * unseen. `s_Language` decides which table is searched first, and listeners are told after it has
 * changed.
 */
#include "engine/text/Localisation.h"

#include "core/Log.h"
#include "core/data/Json.h"
#include "core/data/Strings.h"
#include "core/io/Files.h"

#include <algorithm>
#include <map>

namespace Corvanta::Localisation {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

using Terms = std::map<std::string, std::string, std::less<>>;

std::string s_Language(kFallbackLanguage);

Files::Path TextFolder() {
    return Files::AssetsFolder() / "text";
}

// A term that occurs twice keeps the text read first, because `emplace` does not overwrite, and
// the directory iterator promises no order of files. A JSON error ends the reading of that one
// file; what it had already added stays, and the loop goes on with the next.
Terms ReadTerms(std::string_view language) {
    Terms terms;
    for (const auto& file : std::filesystem::directory_iterator(TextFolder() / language)) {
        try {
            for (const auto& [term, text] : Json::Read<Json::Object>(Files::Read(file.path())))
                if (!terms.emplace(term, Json::FromValue<std::string>(text)).second)
                    Log::Mistake(fmt::format("The term \"{0}\" is defined twice", std::string_view(term)));
        } catch (const Json::Exception& error) {
            Log::Mistake(fmt::format("{0}: {1}", file.path().string(), error.what()));
        }
    }
    return terms;
}

// The pointer stays good after later calls: entries are never erased or replaced here, and a
// `std::map` does not move its nodes when others are added.
const std::string* FindText(std::string_view term) {
    static std::map<std::string, Terms, std::less<>> termsByLanguage;
    for (const std::string_view language : {std::string_view(s_Language), kFallbackLanguage}) {
        auto terms = termsByLanguage.find(language);
        if (terms == termsByLanguage.end())
            terms = termsByLanguage.emplace(language, ReadTerms(language)).first;
        if (const auto found = terms->second.find(term); found != terms->second.end())
            return &found->second;
    }
    return nullptr;
}

// The view points into the kept terms or at a literal, so a caller may hold it without copying.
std::string_view TextOf(std::string_view term) {
    if (const auto* text = FindText(term))
        return *text;
    Log::Mistake(fmt::format("There is no text for the term \"{0}\"", term));
    return "";
}

// A line break has to become a tag, since HTML treats a raw newline as a mere space.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '&': escaped += "&amp;"; break;
        case '"': escaped += "&quot;"; break;
        case '\n': escaped += "<br>"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// Takes "{open}inside{close}" off the front of `text`, if it is there.
std::optional<std::string_view> TakeBetween(std::string_view& text, std::string_view open,
                                            std::string_view close) {
    // Without the closing mark `text` stays untouched, so the caller can try another reading. In
    // "{[Name]}!" the end is at 6, the inside is the 4 characters from 2, and "!" remains. An
    // empty `close` is found at once, which makes this a plain test for the prefix `open`.
    const size_t end = text.starts_with(open) ? text.find(close, open.size()) : text.npos;
    if (end == text.npos)
        return std::nullopt;
    const auto inside = text.substr(open.size(), end - open.size());
    text.remove_prefix(end + close.size());
    return inside;
}

/// "{[Count|ticket|tickets]}" is the word that agrees with the parameter's number: the first for one, the
/// second for any other value.
std::optional<std::string_view> NounFor(std::string_view name, const TermParameters& parameters) {
    const size_t bar = name.find('|');
    if (bar == name.npos)
        return std::nullopt;
    // In "Count|ticket|tickets" the bars are at 5 and 12, so the first word is the 6 characters
    // from 6 and the second starts at 13. With one bar, both forms are the same word. The number
    // is compared as text: "1.0" or a missing parameter takes the second form.
    const size_t second = name.find('|', bar + 1);
    const auto* value = parameters.Find(name.substr(0, bar));
    const std::string_view one = name.substr(bar + 1, second == name.npos ? name.npos : second - bar - 1);
    const std::string_view other = second == name.npos ? one : name.substr(second + 1);
    return value && Strings::Trim(*value) == "1" ? one : other;
}

/// An address may have parameters, and may be in quotes.
std::string AttributeOf(std::string_view text, const TermParameters& parameters) {
    // The quotes go before the escaping, which would turn them into `&quot;` and hide them from
    // the search.
    return Escape(Strings::Replace(Render(text, parameters, TextForm::Plain), "\"", ""));
}

/// Takes one of our tags off the front of `text`, and gives it as the label wants it.
std::optional<std::string> TakeTag(std::string_view& text, const TermParameters& parameters) {
    if (const auto address = TakeBetween(text, "<link=", ">"))
        return fmt::format("<a href=\"{0}\">", AttributeOf(*address, parameters));
    if (const auto address = TakeBetween(text, "<sprite name=", ">"))
        return fmt::format("<img src=\"{0}\">", AttributeOf(*address, parameters));

    // A tag that is not listed, such as `<u>`, gives nothing here, and `Render` then writes it out
    // as ordinary text.
    constexpr std::pair<std::string_view, std::string_view> kTags[] = {
        {"</link>", "</a>"}, {"<b>", "<b>"}, {"</b>", "</b>"}, {"<i>", "<i>"}, {"</i>", "</i>"}};
    for (const auto& [ours, styled] : kTags)
        if (TakeBetween(text, ours, ""))
            return std::string(styled);
    return std::nullopt;
}

} // namespace

// Each entry of the text folder counts as a language by its name. They are sorted because the
// iterator gives no fixed order.
std::vector<std::string> Languages() {
    std::vector<std::string> languages;
    for (const auto& folder : std::filesystem::directory_iterator(TextFolder()))
        languages.push_back(folder.path().filename());
    std::ranges::sort(languages);
    return languages;
}

const std::string& CurrentLanguage() {
    return s_Language;
}

// An unknown language throws before anything has changed. The event goes out only for a real
// change and after the new language is in place, so that handlers which translate again get the
// new texts.
void SetLanguage(std::string_view language) {
    if (std::ranges::count(Languages(), language) == 0)
        throw std::invalid_argument(fmt::format("There is no language \"{0}\"", language));
    if (std::exchange(s_Language, language) != language)
        OnLanguageChanged()();
}

Event<>& OnLanguageChanged() {
    // Made at the first call, so it is there for static objects too, whatever the order in which
    // they are set up.
    static Event<> event;
    return event;
}

// Also true if only the fallback language has the term. Unlike `TextOf`, it records no mistake.
bool HasTerm(std::string_view term) {
    return FindText(term) != nullptr;
}

std::string Translate(std::string_view term, const TermParameters& parameters) {
    return Render(TextOf(term), parameters, TextForm::Plain);
}

std::string TranslateStyled(std::string_view term, const TermParameters& parameters) {
    return Render(TextOf(term), parameters, TextForm::Styled);
}

// One pass, so that nothing inside a parameter is ever read as a tag or as another parameter.
std::string Render(std::string_view text, const TermParameters& parameters, TextForm form) {
    const auto literal = [&](std::string_view part) {
        return form == TextForm::Styled ? Escape(part) : std::string(part);
    };
    std::string result;
    while (!text.empty()) {
        if (const auto name = TakeBetween(text, "{[", "]}")) {
            if (const auto noun = NounFor(*name, parameters)) {
                result += literal(*noun);
                continue;
            }
            const auto* value = parameters.Find(*name);
            result += value ? literal(*value) : "";
        } else if (const auto tag = TakeTag(text, parameters)) {
            // The tag is cut from `text` in both forms; the plain one just leaves it out of the
            // result.
            result += form == TextForm::Styled ? *tag : "";
        } else {
            // The search starts at 1, so that a `{` or `<` that opened nothing known counts as
            // ordinary text. From 0 the run would be empty and the loop would never end. "a < b"
            // comes out as the runs "a " and "< b".
            const auto run = text.substr(0, text.find_first_of("{<", 1));
            result += literal(run);
            text.remove_prefix(run.size());
        }
    }
    return result;
}

} // namespace Corvanta::Localisation
