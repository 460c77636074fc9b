#pragma once

#include <memory>
#include <vector>

namespace Corvanta {

struct LobbyData;

/// A lobby that several holders share: whoever edits it edits the cached record. Null is no lobby.
using LobbyPtr = std::shared_ptr<LobbyData>;
using LobbyList = std::vector<LobbyPtr>;

} // namespace Corvanta
