#pragma once

#include <optional>
#include <string>

namespace Corvanta::VLW::Hub {

/// The host game's build, as help and support shows it.
class ILumoraBuildMetadataProvider {
public:
    virtual ~ILumoraBuildMetadataProvider() = default;
    virtual std::optional<std::string> Changelist() const = 0;
    virtual std::optional<std::string> BuildTimestamp() const = 0;
};

/// Which of the enabled languages the hub shows, by its place in their list.
class ILumoraLanguageSelector {
public:
    virtual ~ILumoraLanguageSelector() = default;
    virtual int CurrentLanguageIndex() const = 0;
    virtual void SetCurrentLanguageIndex(int index) = 0;
};

/// Whether the player plays with people of other platforms, which invitations and the hub's status tell.
class ILumoraCrossPlayProvider {
public:
    virtual ~ILumoraCrossPlayProvider() = default;
    virtual bool GetCrossPlayStatus() const = 0;
};

// What the hub binds where the host game supplies nothing of its own.

class NullLumoraBuildMetadataProvider : public ILumoraBuildMetadataProvider {
public:
    std::optional<std::string> Changelist() const override { return std::nullopt; }
    std::optional<std::string> BuildTimestamp() const override { return std::nullopt; }
};

/// Only remembers the index, from 0.
class NullLumoraLanguageSelector : public ILumoraLanguageSelector {
public:
    int CurrentLanguageIndex() const override { return m_CurrentLanguageIndex; }
    void SetCurrentLanguageIndex(int index) override { m_CurrentLanguageIndex = index; }

private:
    int m_CurrentLanguageIndex = 0;
};

class NullLumoraCrossPlayProvider : public ILumoraCrossPlayProvider {
public:
    bool GetCrossPlayStatus() const override { return false; }
};

} // namespace Corvanta::VLW::Hub
