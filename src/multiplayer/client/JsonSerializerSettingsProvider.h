#pragma once

#include "multiplayer/client/JsonSettings.h"

namespace Corvanta::Plexor::Client::Providers {

/// The options of game payloads: the command text inside a game event, and what the client stores of its
/// games and tutorials. Everyone who writes or reads those asks here, so they all speak alike.
class IJsonSerializerSettingsProvider {
public:
    virtual ~IJsonSerializerSettingsProvider() = default;

    virtual const Json::Options& Get() const = 0;
    /// What is written from then on changes with it, so the server and stored games must read it too.
    virtual void Set(const Json::Options& options) = 0;
};

class JsonSerializerSettingsProvider : public IJsonSerializerSettingsProvider {
public:
    JsonSerializerSettingsProvider() : m_JsonSerializerSettings(kPayloadJson) {}

    const Json::Options& Get() const override { return m_JsonSerializerSettings; }
    void Set(const Json::Options& options) override { m_JsonSerializerSettings = options; }

private:
    Json::Options m_JsonSerializerSettings;
};

} // namespace Corvanta::Plexor::Client::Providers
