#pragma once

#include "core/data/Enum.h"

#include <string>

namespace Corvanta {

/// A computer player's difficulty. Its name is also the id of its personality.
enum class AIPlayerType { Uninitialised = -1, Easy, Medium, Expert, COUNT };
BOOST_DESCRIBE_ENUM(AIPlayerType, Uninitialised, Easy, Medium, Expert, COUNT)

namespace AIPlayerTypeExtensions {

inline constexpr const char* AI_Sprite_Easy = "UI_ST_Icon_Secondary_EasyAI";
inline constexpr const char* AI_Sprite_Normal = "UI_ST_Icon_Secondary_AI";
inline constexpr const char* AI_Sprite_Hard = "UI_ST_Icon_Secondary_ExpertAI";

/// Empty for `Uninitialised` and `COUNT`.
std::string GetLocKey(AIPlayerType type);

/// Throws for anything but a difficulty.
std::string GetAIAssetName(AIPlayerType type);

} // namespace AIPlayerTypeExtensions

} // namespace Corvanta
