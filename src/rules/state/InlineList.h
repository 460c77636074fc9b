#pragma once

#include "core/data/Json.h"

#include <boost/container/small_vector.hpp>

#include <concepts>
#include <ranges>
#include <span>
#include <vector>

namespace Corvanta {

/// A short list that a command or a history entry holds in place: up to `kRoom` items ask for no memory,
/// and more spill over, so that a list that breaks a rule is still read and refused as before. It takes any
/// list of what converts to its items, and its JSON form is that of a `std::vector`.
template <typename T, size_t kRoom>
class InlineList : public boost::container::small_vector<T, kRoom> {
    using Base = boost::container::small_vector<T, kRoom>;

public:
    using Base::Base;
    InlineList() = default;

    template <std::ranges::input_range Items>
        requires(!std::derived_from<std::remove_cvref_t<Items>, Base> &&
                 std::convertible_to<std::ranges::range_reference_t<Items>, T>)
    InlineList(const Items& items) : Base(std::ranges::begin(items), std::ranges::end(items)) {}

    bool operator==(const InlineList& other) const { return std::ranges::equal(*this, other); }

    Json::Value ToJson(const Json::Options& options) const {
        return Json::ToValue(std::vector<T>(this->begin(), this->end()), options);
    }
    static InlineList FromJson(const Json::Value& value, const Json::Options& options) {
        return InlineList(Json::FromValue<std::vector<T>>(value, options));
    }
};

} // namespace Corvanta
