/*
 * Declares the table rows for achievements, their statistics and trophy groups. A row is filled
 * from JSON through its described members. Achievements and trophy groups then answer the platform
 * interfaces from those same fields, while ToAchievement and ToAchievementStat copy what the
 * achievements service needs into its own records.
 */
#pragma once

#include "rules/content/achievements/AchievementRecords.h"
#include "rules/content/achievements/TrophyInterfaces.h"
#include "rules/content/store/Metadata.h"

namespace Corvanta {

/// A row of the achievement table. The two console ids are decimal digits, or empty.
struct Achievement : Metadata, VLW::PS4::ITrophyMetadata, VLW::GameCore::IGameCoreAchievement {
    std::string ID, DisplayName, Description, Stat;
    int MaxValue = 0, MilestoneStep = 0;
    // Stays text while the table loads, so a malformed id throws later, from GetTrophyId or
    // ToAchievement.
    std::string PlaystationId;
    VLW::PS4::ETrophyGrade PlaystationGrade{};
    std::string PlaystationTrophyIconPath;
    int PlaystationTrophyGroupId = 0;
    std::string XboxId, Localizationkey, DescriptionLocalizationkey;
    std::vector<RunningPlatform> Platforms;
    std::string SteamNameKey, SteamDescriptionKey;

    VLW::Achievements::Achievement ToAchievement() const;

    VLW::PS4::ETrophyGrade GetTrophyGrade() const override { return PlaystationGrade; }
    int GetTrophyId() const override;
    std::string GetIconPath() const override { return PlaystationTrophyIconPath; }
    std::string GetName() const override { return DisplayName; }
    std::string GetDescription() const override { return Description; }
    int GetGroupId() const override { return PlaystationTrophyGroupId; }
    // One override serves two bases: the trophy interface and the GameCore one both declare this
    // method, as they do the description key's.
    std::string GetLocalizationKey() const override { return Localizationkey; }
    std::string GetDescriptionLocalizationKey() const override { return DescriptionLocalizationkey; }
    std::vector<RunningPlatform> GetPlatforms() const override { return Platforms; }
    // The name's key comes first, then the description's; GetSteamKeys keeps the same order.
    std::vector<std::string> GetSteamContentLocKeys() const {
        return {Localizationkey, DescriptionLocalizationkey};
    }
    std::vector<std::string> GetSteamKeys() const { return {SteamNameKey, SteamDescriptionKey}; }
};
// These names are the JSON fields, spelling included: "Localizationkey" has a small k here, while
// the trophy group has "LocalizationKey". The interfaces hold no data, so Metadata is the one base
// named.
BOOST_DESCRIBE_STRUCT(Achievement, (Metadata),
                      (ID, DisplayName, Description, Stat, MaxValue, MilestoneStep, PlaystationId,
                       PlaystationGrade, PlaystationTrophyIconPath, PlaystationTrophyGroupId, XboxId,
                       Localizationkey, DescriptionLocalizationkey, Platforms, SteamNameKey,
                       SteamDescriptionKey))

/// A counter that achievements track.
struct AchievementStat : Metadata {
    std::string Id, DisplayName;

    // Leaves Progress at 0, since the row describes a counter and holds no player's progress.
    VLW::Achievements::AchievementStat ToAchievementStat() const { return {Id, DisplayName}; }
};
BOOST_DESCRIBE_STRUCT(AchievementStat, (Metadata), (Id, DisplayName))

struct PlaystationTrophyGroup : Metadata, VLW::PS4::ITrophyGroupMetadata {
    int GroupId = 0;
    std::string LocalizationKey, DescriptionLocalizationKey, GroupIconPath;

    std::string GetIconPath() const override { return GroupIconPath; }
    int GetGroupId() const override { return GroupId; }
    std::string GetLocalizationKey() const override { return LocalizationKey; }
    std::string GetDescriptionLocalizationKey() const override { return DescriptionLocalizationKey; }
};
BOOST_DESCRIBE_STRUCT(PlaystationTrophyGroup, (Metadata),
                      (GroupId, LocalizationKey, DescriptionLocalizationKey, GroupIconPath))

} // namespace Corvanta
