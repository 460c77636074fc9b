#pragma once

#include "core/data/Enum.h"

#include <string>
#include <vector>

namespace Corvanta {

/// The mode of the turn timer.
enum class GameSpeed { Unassigned = -1, Blitz, Normal, Relaxed, Unlimited, OneDay, TwoDays };
BOOST_DESCRIBE_ENUM(GameSpeed, Unassigned, Blitz, Normal, Relaxed, Unlimited, OneDay, TwoDays)

namespace GameSpeedExtensions {

// What each kind of game offers, in the order the screens show it.
inline const std::vector m_OnlineGameSpeeds{GameSpeed::Blitz, GameSpeed::Normal, GameSpeed::Relaxed};
inline const std::vector m_OnlineWithFriendsGameSpeeds{GameSpeed::Blitz, GameSpeed::Normal,
                                                       GameSpeed::Unlimited};
inline const std::vector m_LongDistanceGameSpeeds{GameSpeed::OneDay, GameSpeed::TwoDays,
                                                  GameSpeed::Unlimited};
inline const std::vector m_SinglePlayerGameSpeeds{GameSpeed::Unlimited};

/// Whether the players need not be present at the same time.
bool IsAsync(GameSpeed speed);

std::string GetLocKey(GameSpeed speed);
std::string GetSpriteName(GameSpeed speed);
std::string GetSpriteName(const std::vector<GameSpeed>& speeds);

} // namespace GameSpeedExtensions

} // namespace Corvanta
