#pragma once

#include "multiplayer/records/PlayerIdType.h"

#include <boost/describe.hpp>

#include <optional>
#include <vector>

namespace Corvanta {

/// One value for each seat, from `Uninitialised` to `Spectator`. Any other seat throws.
template <typename T>
class PlayerIdDictionary {
public:
    decltype(auto) GetData(PlayerIdType seat) { return m_Data.at(static_cast<size_t>(seat)); }
    decltype(auto) GetData(PlayerIdType seat) const { return m_Data.at(static_cast<size_t>(seat)); }
    void SetData(PlayerIdType seat, T value) { GetData(seat) = std::move(value); }

    /// In seat order. A table of optionals leaves out the absent ones.
    std::vector<T> GetAllData() const {
        std::vector<T> values = m_Data;
        if constexpr (requires(T value) { value.has_value(); })
            std::erase(values, std::nullopt);
        return values;
    }

    bool operator==(const PlayerIdDictionary&) const = default;

private:
    std::vector<T> m_Data = std::vector<T>(static_cast<size_t>(PlayerIdType::Spectator) + 1);

    BOOST_DESCRIBE_CLASS(PlayerIdDictionary, (), (), (), (m_Data))
};

} // namespace Corvanta
