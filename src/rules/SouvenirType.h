/*
 * Gives each kind of souvenir its own bit, so that one value can hold a set and the operators work
 * as union, intersection and complement.
 */
#pragma once

#include "core/data/Enum.h"

#include <bit>

namespace Corvanta {

/// One kind of souvenir, or a set of them.
enum class SouvenirType {
    None = 0,
    Red = 1,
    Orange = 2,
    Yellow = 4,
    Green = 8,
    Blue = 16,
    Pink = 32,
    Purple = 64,
    All = 127,
};
BOOST_DESCRIBE_ENUM(SouvenirType, None, Red, Orange, Yellow, Green, Blue, Pink, Purple, All)

constexpr SouvenirType operator|(SouvenirType a, SouvenirType b) {
    return SouvenirType(int(a) | int(b));
}
constexpr SouvenirType operator&(SouvenirType a, SouvenirType b) {
    return SouvenirType(int(a) & int(b));
}
// The mask keeps unused bits clear: `~Red` is 126, where the bare complement would be -2.
constexpr SouvenirType operator~(SouvenirType set) {
    return SouvenirType(~int(set)) & SouvenirType::All;
}
constexpr SouvenirType& operator|=(SouvenirType& a, SouvenirType b) {
    return a = a | b;
}
constexpr SouvenirType& operator&=(SouvenirType& a, SouvenirType b) {
    return a = a & b;
}

// Red with Blue is 17, two bits, so 2.
constexpr int CountKinds(SouvenirType set) {
    return std::popcount(unsigned(set));
}

} // namespace Corvanta
