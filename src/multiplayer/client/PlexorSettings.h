#pragma once

#include "ui/platforms/Platform.h"

namespace Corvanta::Plexor::Client {

enum class PlexorGame { Unknown = -1, Corvanta };
BOOST_DESCRIBE_ENUM(PlexorGame, Unknown, Corvanta)

/// What every request says about its sender. The game sets these as it starts.
class PlexorSettings {
public:
    static inline bool VerboseLogging = false;

    static PlexorGame CurrentGame() { return s_CurrentGame; }
    static void SetCurrentGame(PlexorGame game) { s_CurrentGame = game; }

    static bool CrossPlay() { return s_CrossPlay; }
    static void SetCrossPlay(bool isEnabled) { s_CrossPlay = isEnabled; }

    static RunningPlatform CurrentPlatform() { return Platform::Running(); }

    static void Reset() {
        VerboseLogging = s_CrossPlay = false;
        s_CurrentGame = PlexorGame::Unknown;
    }

private:
    static inline PlexorGame s_CurrentGame = PlexorGame::Unknown;
    static inline bool s_CrossPlay = false;
};

} // namespace Corvanta::Plexor::Client
