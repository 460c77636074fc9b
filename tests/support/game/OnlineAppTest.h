#pragma once

#include "multiplayer/records/GameSetupInformation.h"
#include "support/game/AppTest.h"
#include "support/server/TestServer.h"
#include "support/server/Wire.h"

namespace Corvanta {

class FakeHub;

/// The whole application on the real services, its player signed in to a hub account of its own, whose
/// token the multiplayer service checks. Other players are accounts of their own that speak on the wire.
class OnlineAppTest : public AppTest {
protected:
    explicit OnlineAppTest(Server::ServerSettings settings = {}) : Server(std::move(settings)) {}

    /// Opens the account, starts the application and passes the first run to the main menu.
    void LaunchSignedIn(Edition edition = Edition::Desktop(), const std::string& address = "ada@example.org",
                        const std::string& name = "Ada");
    /// Starts again on the same data, still signed in.
    void Relaunch(Edition edition = Edition::Desktop());

    /// Another player, by mail, on the same services.
    WirePlayer Stranger(const std::string& address, const std::string& name);
    /// A public lobby that `host` has opened and waits in, ready: its game id.
    static std::string OpenPublicLobby(WirePlayer& host, const GameSetupInformation& setup);
    /// A member's record as the game sends it.
    static Json::Value Member(const WirePlayer& player, bool isReady);

    /// From the main menu, a public lobby for two on the first map with the mode's own timer, in which this
    /// player waits once the service has given it a game id.
    [[nodiscard]] bool OpensALobbyForTwo(bool isLongDistance = false);
    bool Shows(std::string_view text);
    /// The screen as a person would look at it: every text fits its place and every control lies in the
    /// window (the hand's cards overhang its edge by design), kept as a picture where one is asked for.
    void Picture(const std::string& name);
    /// The picture at 16:9, and again at 4:3 with "-4x3" after its name.
    void Pictures(const std::string& name);

    FakeHub& Hub();
    std::string MyId() const { return m_Account.Id; }
    /// This player on the wire, to see what the service holds.
    WirePlayer Me() const { return WirePlayer(Server.Url(), m_Account); }

    TestServer Server;
    /// Absent for the edition's own.
    std::optional<glm::ivec2> WindowSize;
    /// What a test binds in the project besides, before the application starts.
    std::function<void(Container&)> MoreBindings;

private:
    void Start(Edition edition);

    WirePlayer::HubAccount m_Account;
    std::string m_Name;
};

} // namespace Corvanta
