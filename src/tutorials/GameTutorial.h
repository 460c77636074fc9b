#pragma once

#include "core/data/Json.h"
#include "core/data/OrderedMap.h"

namespace Corvanta {

/// How far the player has got with one map's tutorial game or hints.
struct GameTutorial {
    enum class State { Unprompted, Skipped, InProgress, Completed };
    enum class Type { Tutorial, Hint };

    std::optional<std::string> m_GameId; ///< Of the tutorial game, once there is one.
    State m_State = State::Unprompted;
    Type m_Type = Type::Tutorial;
    std::string m_MapName;

    /// Which of this map's steps have been shown, by their stored names, such as "m_IsFerriesHintSeen".
    OrderedMap<std::string, bool> Steps;

    /// A fresh record; absent for an unknown map.
    static std::optional<GameTutorial> CreateFromMap(std::string_view mapId);
    /// Every map that has a record, in a fixed order.
    static std::vector<std::string_view> MapIds();

    bool IsUnprompted() const { return m_State == State::Unprompted; }
    bool IsTutorial() const { return m_Type == Type::Tutorial; }
    bool IsHint() const { return m_Type == Type::Hint; }

    std::string StorageKey() const;
    /// With type names on, the text begins with the record's "$type", which `Populate` then asks for.
    std::string Serialize(const Json::Options& options) const;

    /// Takes the values of a stored record of the same map. Throws `Json::Exception` for anything else.
    void Populate(std::string_view text, const Json::Options& options);
};

} // namespace Corvanta
