#include "play/RemoteDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Corvanta {
namespace {

// A device that kept a socket of the test's own process would hold that connection open after the test
// closed it: the service's other clients would wait on it for ever.
TEST(RemoteDevice, InheritsNoSocketOfTheProcessThatStartsIt) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);

    RemoteDevice device("desktop", "http://127.0.0.1:1");
    close(listener);

    const int client = socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(connect(client, reinterpret_cast<sockaddr*>(&address), size), -1) << "the device still listens";
    EXPECT_EQ(errno, ECONNREFUSED);
    close(client);
}

// A device that stops answering fails the request once its time is up, with what it was asked and its log.
TEST(RemoteDevice, ThatStopsAnsweringFailsTheRequestWithWhatItWasAskedAndItsLastLogLines) {
    RemoteDevice device("desktop", "http://127.0.0.1:1");
    device.Step(30);
    ASSERT_FALSE(device.LastLogLines(3).empty());
    device.LongestAnswer = std::chrono::milliseconds(300);
    device.Freeze();
    try {
        device.Step(1);
        ADD_FAILURE() << "a frozen device answered";
    } catch (const RemoteDevice::Lost& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("did not answer within 0.3 s"));
        EXPECT_THAT(error.what(), testing::HasSubstr(R"({"do":"step","frames":1})"));
        EXPECT_THAT(error.what(), testing::HasSubstr(device.LastLogLines(3)));
    }
}

} // namespace
} // namespace Corvanta
