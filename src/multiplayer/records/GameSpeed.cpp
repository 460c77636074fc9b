#include "multiplayer/records/GameSpeed.h"

#include <algorithm>

namespace Corvanta::GameSpeedExtensions {

bool IsAsync(GameSpeed speed) {
    return speed == GameSpeed::Unlimited || speed == GameSpeed::OneDay || speed == GameSpeed::TwoDays;
}

std::string GetLocKey(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Blitz: return "JoinGame/Text/TurnTimer_Blitz";
    case GameSpeed::Normal: return "JoinGame/Text/TurnTimer_Normal";
    case GameSpeed::Relaxed: return "JoinGame/Text/TurnTimer_Relaxed";
    case GameSpeed::Unlimited: return "JoinGame/Text/TurnTimer_Unlimited";
    case GameSpeed::OneDay: return "JoinGame/Text/TurnTimer_1Day";
    case GameSpeed::TwoDays: return "JoinGame/Text/TurnTimer_2Day";
    default: return "UNDEFINED";
    }
}

std::string GetSpriteName(GameSpeed speed) {
    return IsAsync(speed) ? "UI_ST_Icon_Secondary_LongTimer_2x" : "UI_ST_Icon_Secondary_LiveTimer_2x";
}

std::string GetSpriteName(const std::vector<GameSpeed>& speeds) {
    const bool isOneKind = std::ranges::all_of(speeds, IsAsync) != std::ranges::none_of(speeds, IsAsync);
    return isOneKind ? GetSpriteName(speeds.front()) : "UI_ST_Icon_Secondary_MixedTimer_2x";
}

} // namespace Corvanta::GameSpeedExtensions
