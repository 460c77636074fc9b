#pragma once

#include <string>

namespace Corvanta {

/// How far the player has got with each tutorial.
// TODO: Keep the tutorials' records. Until then no game is a tutorial.
class FTUEStorage {
public:
    /// Marks the tutorials of that game as skipped.
    void ResignTutorial(const std::string& /*gameId*/) {}
};

} // namespace Corvanta
