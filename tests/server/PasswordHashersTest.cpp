#include "server/hub/PasswordHashers.h"

#include "server/hub/Passwords.h"

#include <gmock/gmock.h>
#include <sodium.h>

#include <algorithm>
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
    void SetUp() override {
        m_Others = Children();
        PasswordHashers::Start(2);
    }
    void TearDown() override { PasswordHashers::Stop(); }

    /// The hashing processes: those forked since the test began, so that servers and databases that other
    /// tests of the same run left running are not taken for them.
    std::vector<pid_t> Hashers() const {
        std::vector<pid_t> hashers = Children();
        std::erase_if(hashers,
                      [&](pid_t child) { return std::ranges::find(m_Others, child) != m_Others.end(); });
        return hashers;
    }

    std::vector<pid_t> m_Others;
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

    const auto hashers = Hashers();
    ASSERT_EQ(hashers.size(), 2u);
    for (const pid_t child : hashers)
        kill(child, SIGKILL);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Hash("correct horse 42"), std::nullopt);
    EXPECT_EQ(PasswordHashers::Count(), 0);
    EXPECT_TRUE(Passwords::Matches(Passwords::Hash("correct horse 42"), "correct horse 42"));
    EXPECT_THAT(Hashers(), testing::IsEmpty());
}

} // namespace
} // namespace Corvanta
