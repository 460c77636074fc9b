/*
 * Declares the store of game progress as an interface and its implementation over persistent
 * storage, so that callers can depend on the interface alone.
 */
#pragma once

#include "core/data/OrderedMap.h"
#include "core/time/DateTime.h"
#include "multiplayer/client/JsonSerializerSettingsProvider.h"

namespace Corvanta {

/// A stored time for each game id.
class IGameProgressStorage {
public:
    using ProgressMap = OrderedMap<std::string, DateTime>;

    virtual ~IGameProgressStorage() = default;

    // Takes the complete map, not a single game's entry.
    virtual void Save(const ProgressMap& progress) = 0;
    virtual ProgressMap Load() const = 0;
    virtual void ClearAllProgress() = 0;
};

class GameProgressStorage : public IGameProgressStorage {
public:
    // Changing the key would leave records saved under the old one unread.
    static constexpr std::string_view GAME_PROGRESS_KEY = "QVT.GameProgress";

    explicit GameProgressStorage(Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings)
        : m_JsonSerializerSettingsProvider(jsonSettings) {}

    void Save(const ProgressMap& progress) override;
    ProgressMap Load() const override;
    void ClearAllProgress() override;

private:
    Plexor::Client::Providers::IJsonSerializerSettingsProvider& m_JsonSerializerSettingsProvider;
};

} // namespace Corvanta
