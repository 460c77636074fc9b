#pragma once

#include "core/data/Enum.h"
#include "core/data/OrderedMap.h"

#include <string>

namespace Corvanta::VLW::Storage {

/// A whole store, for handlers that keep it as one record. A key may be in several of the maps.
struct SaveData {
    OrderedMap<std::string, int> Ints;
    OrderedMap<std::string, float> Floats;
    OrderedMap<std::string, std::string> Strings;
};
BOOST_DESCRIBE_STRUCT(SaveData, (), (Ints, Floats, Strings))

} // namespace Corvanta::VLW::Storage
