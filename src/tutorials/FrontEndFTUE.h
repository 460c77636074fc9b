#pragma once

#include "core/async/Task.h"

#include <functional>
#include <string>

namespace Corvanta {

/// The menus' tutorial prompter: from the stored tutorial records it offers a tutorial game, the resumption
/// of an unfinished one, or a map's hints again. A prompt's answer is true when it has taken over (a
/// tutorial is starting, or the player backed out of the prompt) and the caller stops; false when the
/// caller goes on with its own flow.
// TODO: Build the prompts and the tutorial games; until then nothing is offered and every caller goes on.
class FrontEndFTUE {
public:
    /// Leaves the game the player is setting up before a tutorial starts.
    using QuitAction = std::function<Task<>()>;

    Task<bool> TryPromptBasicTutorial(QuitAction /*quitGame*/ = {}) { return CompletedTask(false); }
    Task<bool> TryPromptTutorial(std::string /*mapId*/, QuitAction /*quitGame*/ = {}) {
        return CompletedTask(false);
    }
    Task<bool> TryStartOrResumeTutorial(std::string /*mapId*/, QuitAction /*quitGame*/ = {}) {
        return CompletedTask(false);
    }
    Task<bool> ResetHintFtue(std::string /*mapId*/) { return CompletedTask(false); }
    /// True when it offered to resume a tutorial game that the last run left unfinished.
    bool TryShowAppStartResumePopup() { return false; }
};

} // namespace Corvanta
