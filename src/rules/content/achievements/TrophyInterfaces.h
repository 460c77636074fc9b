#pragma once

#include "app/switches/RunningPlatform.h"

#include <string>
#include <vector>

// What the consoles' services ask of an achievement.

namespace Corvanta::VLW::PS4 {

/// Bronze, silver, gold and platinum.
BOOST_DEFINE_ENUM_CLASS(ETrophyGrade, B, S, G, P)

class ITrophyGroupMetadata {
public:
    virtual std::string GetIconPath() const = 0;
    virtual int GetGroupId() const = 0;
    virtual std::string GetLocalizationKey() const = 0;
    virtual std::string GetDescriptionLocalizationKey() const = 0;

protected:
    ~ITrophyGroupMetadata() = default;
};

/// A trophy answers all that a group does, and more.
class ITrophyMetadata : public ITrophyGroupMetadata {
public:
    virtual ETrophyGrade GetTrophyGrade() const = 0;
    virtual int GetTrophyId() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDescription() const = 0;

protected:
    ~ITrophyMetadata() = default;
};

} // namespace Corvanta::VLW::PS4

namespace Corvanta::VLW::GameCore {

class IGameCoreAchievement {
public:
    virtual std::string GetLocalizationKey() const = 0;
    virtual std::string GetDescriptionLocalizationKey() const = 0;
    virtual std::vector<RunningPlatform> GetPlatforms() const = 0;

protected:
    ~IGameCoreAchievement() = default;
};

} // namespace Corvanta::VLW::GameCore
