#pragma once

#include "core/data/JsonFwd.h"
#include "rules/Name.h"
#include "rules/state/InlineList.h"

#include <concepts>
#include <ranges>
#include <vector>

namespace Corvanta {

/// Ids of tickets or routes, as `Name`s: a list whose items are copied and compared as numbers, and read as
/// their texts. It takes any list of texts, and gives itself as one where a `std::vector<std::string>` is
/// asked for; that copy is the only form of it that asks for memory for each item.
class IdList : public std::vector<Name> {
public:
    using std::vector<Name>::vector;
    using std::vector<Name>::operator=;

    IdList() = default;
    template <std::ranges::input_range Ids>
        requires(!std::derived_from<std::remove_cvref_t<Ids>, std::vector<Name>> &&
                 std::convertible_to<std::ranges::range_reference_t<Ids>, Name>)
    explicit IdList(const Ids& ids) : std::vector<Name>(std::ranges::begin(ids), std::ranges::end(ids)) {}

    template <std::ranges::input_range Ids>
        requires(!std::same_as<std::remove_cvref_t<Ids>, IdList> &&
                 std::convertible_to<std::ranges::range_reference_t<Ids>, Name>)
    IdList& operator=(const Ids& ids) {
        assign(std::ranges::begin(ids), std::ranges::end(ids));
        return *this;
    }

    operator std::vector<std::string>() const { return {begin(), end()}; }

    friend bool operator==(const IdList& a, const IdList& b) {
        return static_cast<const std::vector<Name>&>(a) == static_cast<const std::vector<Name>&>(b);
    }
    friend bool operator==(const IdList& names, const std::vector<std::string>& texts) {
        return std::ranges::equal(names, texts,
                                  [](Name name, const std::string& text) { return name == text; });
    }

    // The JSON form is a list of the texts.
    Json::Value ToJson(const Json::Options& options) const;
    static IdList FromJson(const Json::Value& value, const Json::Options& options);
};

/// No board offers more tickets at once than this: dealt at the start with its long ones, or drawn.
inline constexpr int kMostTicketsOffered = 8;

/// The tickets of one choice, held in place by its command and its history entry.
using TicketChoice = InlineList<Name, kMostTicketsOffered>;

} // namespace Corvanta
