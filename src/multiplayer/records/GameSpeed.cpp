#include "multiplayer/records/GameSpeed.h"

#include "app/text/LocKeys.h"

#include <algorithm>

namespace Corvanta::GameSpeedExtensions {

bool IsAsync(GameSpeed speed) {
    return speed == GameSpeed::Unlimited || speed == GameSpeed::OneDay || speed == GameSpeed::TwoDays;
}

std::string GetLocKey(GameSpeed speed) {
    switch (speed) {
    case GameSpeed::Blitz: return LocKeys::JoinGame::TEXT_TURN_TIMER_BLITZ;
    case GameSpeed::Normal: return LocKeys::JoinGame::TEXT_TURN_TIMER_NORMAL;
    case GameSpeed::Relaxed: return LocKeys::JoinGame::TEXT_TURN_TIMER_RELAXED;
    case GameSpeed::Unlimited: return LocKeys::JoinGame::TEXT_TURN_TIMER_UNLIMITED;
    case GameSpeed::OneDay: return LocKeys::JoinGame::TEXT_TURN_TIMER_1_DAY;
    case GameSpeed::TwoDays: return LocKeys::JoinGame::TEXT_TURN_TIMER_2_DAY;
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
