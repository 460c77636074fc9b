#pragma once

#include <exception>
#include <stdexcept>

namespace Corvanta {

/// The companion host has ended the game for everybody.
class GameRemovedException : public std::runtime_error {
public:
    GameRemovedException() : std::runtime_error("The game was removed by its host") {}
};

/// The session's ways out of a game.
class IGameExit {
public:
    virtual ~IGameExit() = default;

    virtual bool IsExitRequested() const = 0;
    virtual void ExitToMainMenu() = 0;
    virtual void ResignGame() = 0;

    /// What the front end will explain once the game is left; null for nothing.
    virtual void SetFatalInGameException(std::exception_ptr exception) = 0;
};

} // namespace Corvanta
