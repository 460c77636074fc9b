#pragma once

#include "core/async/Task.h"
#include "hub/core/values/Social.h"

namespace Corvanta::Lumora::Infrastructure {
class IUrlOpener;
}

namespace Corvanta::VLW::Hub {

/// Accepts an invite that was sent for another of the maker's games by opening that game with the invite
/// in its link.
class ICrossAppGameInviteJoiner {
public:
    virtual ~ICrossAppGameInviteJoiner() = default;
    /// True when the other app opened; false for a game the maker's table does not know.
    virtual Task<bool> JoinGameInviteAsync(BaseGameInvite invite) = 0;
};

class CrossAppGameInviteJoiner : public ICrossAppGameInviteJoiner {
public:
    void Construct(Lumora::Infrastructure::IUrlOpener& urlOpener) { m_URLOpener = &urlOpener; }

    Task<bool> JoinGameInviteAsync(BaseGameInvite invite) override;

    /// The other app's scheme link that carries the invite's entry.
    static std::optional<std::string> InviteLink(const BaseGameInvite& invite);

private:
    Lumora::Infrastructure::IUrlOpener* m_URLOpener = nullptr;
};

} // namespace Corvanta::VLW::Hub
