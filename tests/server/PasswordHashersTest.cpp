#include "server/hub/PasswordHashers.h"

#include "server/hub/Passwords.h"

#include <gmock/gmock.h>
#include <sodium.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace Corvanta {
namespace {

using namespace Server;

/// The processes that this one has forked.
std::vector<pid_t> Children() {
    std::vector<pid_t> children;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        for (std::ifstream file(task.path() / "children"); file;)
            if (pid_t child = 0; file >> child)
                children.push_back(child);
    return children;
}

struct PasswordHashersTest : testing::Test {
    void SetUp() override { PasswordHashers::Start(2); }
    void TearDown() override { PasswordHashers::Stop(); }
};

// The processes hash as the library does in this one, and check both ways.
TEST_F(PasswordHashersTest, HashAndCheckAsThePasswordLibraryDoes) {
    ASSERT_EQ(PasswordHashers::Count(), 2);
    const auto hash = PasswordHashers::Hash("correct horse 42");
    ASSERT_TRUE(hash);
    EXPECT_EQ(crypto_pwhash_str_verify(hash->c_str(), "correct horse 42", 16), 0);
    EXPECT_THAT(PasswordHashers::Matches(*hash, "correct horse 42"), testing::Optional(true));
    EXPECT_THAT(PasswordHashers::Matches(*hash, "correct horse 43"), testing::Optional(false));
    EXPECT_THAT(PasswordHashers::Matches(Passwords::Hash("wrong horse 7"), "wrong horse 7"),
                testing::Optional(true));
    EXPECT_THAT(PasswordHashers::Matches("not a hash", "correct horse 42"), testing::Optional(false));
}

// Neither a password too long for a process nor a process that dies costs a sign-in: the work is done here
// instead, and a process that died is not asked again.
TEST_F(PasswordHashersTest, WhatAProcessCannotDoIsDoneHere) {
    const std::string longest(4000, 'x');
    EXPECT_EQ(PasswordHashers::Hash(longest), std::nullopt);
    EXPECT_TRUE(Passwords::Matches(Passwords::Hash(longest), longest));
    EXPECT_EQ(PasswordHashers::Count(), 2);

    const auto children = Children();
    ASSERT_EQ(children.size(), 2u);
    for (const pid_t child : children)
        kill(child, SIGKILL);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Count(), 0);
    EXPECT_TRUE(Passwords::Matches(Passwords::Hash("correct horse 42"), "correct horse 42"));
    EXPECT_THAT(Children(), testing::IsEmpty());
}

} // namespace
} // namespace Corvanta
