/*
 * Holds the fixed log texts by which a reader of the log can tell which point the application has
 * reached. They form an agreement with a program that is built separately, so the compiler cannot
 * notice a mismatch: whoever changes a text here must change what the harness looks for as well.
 */
#pragma once

#include <string_view>

/// What screens write to the log as they open, for a visual test harness outside the application.
namespace Corvanta::VQA {

inline constexpr std::string_view VQA_AGE_GATE_REACHED = "[VQA: AGE GATE REACHED]";
inline constexpr std::string_view VQA_PRIVACY_POLICY_REACHED = "[VQA: PRIVACY POLICY REACHED]";
inline constexpr std::string_view VQA_MAIN_MENU_LOADED = "[VQA: MAIN MENU LOADED]";
inline constexpr std::string_view VQA_CREATE_OR_JOIN_MENU_LOADED = "[VQA: CREATE OR JOIN MENU LOADED]";
inline constexpr std::string_view VQA_NUM_PLAYERS_SELECT_SHOWING = "[VQA: NUM PLAYERS SELECT SHOWING]";
inline constexpr std::string_view VQA_GAME_BROWSER_SHOWING = "[VQA: GAME BROWSER SHOWING]";
inline constexpr std::string_view VQA_MAP_SELECT_SHOWING = "[VQA: MAP SELECT SHOWING]";
inline constexpr std::string_view VQA_LOBBY_SHOWING = "[VQA: LOBBY SHOWING]";
inline constexpr std::string_view VQA_FTUE_POPUP_SHOWING = "[VQA: FTUE POPUP SHOWING]";
inline constexpr std::string_view VQA_GAME_FINISHED = "[VQA: GAME FINISHED]";

} // namespace Corvanta::VQA
