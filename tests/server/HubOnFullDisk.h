#pragma once

#include "support/server/TestServer.h"
#include "support/server/Wire.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace Corvanta {

/// The real server program, whose writes can be made to fail as on a full disk, and the hub's functions
/// on it.
struct HubOnFullDisk {
    const TemporaryFolder Folder;
    const ServerProcess Server{Folder.Path};
    WireClient Client{Server.Url()};

    WirePlayer::HubAccount SignIn(const std::string& address, const std::string& name) {
        return SignInByMail(Server.Url(), Folder.Path, address, name);
    }

    Json::Object Call(const std::string& function, Json::Object body, const std::string& token) {
        body["Token"] = token;
        const WireReply reply = Client.Send("POST", "/api/" + function, Json::Serialize(body));
        EXPECT_EQ(reply.Status, 200) << reply.Body;
        return reply.Parsed().as_object();
    }

    /// No file of the server may grow past `size` bytes.
    void LimitFiles(rlim_t size) {
        const rlimit limit{size, RLIM_INFINITY};
        ASSERT_EQ(prlimit(Server.Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
    }
};

} // namespace Corvanta
